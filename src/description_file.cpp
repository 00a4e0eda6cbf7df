#include "description_file.h"

namespace graphe_internal {

namespace {

// The size of the open file in bytes, or -1 where it cannot be known. Leaves
// the file at its start.
std::streamoff file_size(std::filebuf& buf) {
  const std::streamoff size = buf.pubseekoff(0, std::ios::end, std::ios::in);
  if (size < 0 || buf.pubseekpos(0, std::ios::in) != std::streampos(0)) return -1;
  return size;
}

}  // namespace

bool open_description(const std::string& name, std::ifstream& file, token_source& src, std::streamoff& size,
                      line_count* lines) {
  // The name goes to the file system as a C string: an embedded NUL would
  // silently open a shorter name.
  if (name.find('\0') != std::string::npos) return false;
  file.open(name, std::ios::in | std::ios::binary);
  if (!file.is_open()) return false;
  size = file_size(*file.rdbuf());
  src = make_token_source(file);
  src.lines = lines;
  // Some systems open a directory for reading and fail only on the first read.
  return refill(src) || !file.bad();
}

}  // namespace graphe_internal
