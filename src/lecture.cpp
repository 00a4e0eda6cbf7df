#include <fstream>
#include <string>

#include "description_reader.h"
#include "main.h"
#include "tokens.h"

namespace {

// The size of the open file in bytes, or -1 where it cannot be known (a pipe,
// say). Leaves the file at its start.
std::streamoff file_size(std::filebuf& buf) {
  const std::streamoff size = buf.pubseekoff(0, std::ios::end, std::ios::in);
  if (size < 0 || buf.pubseekpos(0, std::ios::in) != std::streampos(0)) return -1;
  return size;
}

}  // namespace

bool lecture(graphe& dj, std::string mon_fichier) {
  // The name goes to the file system as a C string: an embedded NUL would
  // silently open a shorter name.
  if (mon_fichier.find('\0') != std::string::npos) return false;
  std::ifstream file(mon_fichier, std::ios::in | std::ios::binary);
  if (!file.is_open()) return false;
  const std::streamoff size = file_size(*file.rdbuf());
  token_source src = make_token_source(file);
  // Some systems open a directory for reading and fail only on the first read.
  if (!refill(src) && file.bad()) return false;
  read_description(dj, src, size);
  return true;
}
