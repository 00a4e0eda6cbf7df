#include "reading_progress.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

#include "progress_text.h"
#include "standard_input.h"

namespace {

// Passes the bytes of `from` through and shows how far into them the reader
// has gone. It keeps no buffer of its own: the reader asks for chunks of
// 64 KiB, one progress check each. Seeks pass through too, so that the
// reader can measure the stream and read a token back.
struct counted_input : std::streambuf {
  counted_input(std::streambuf& source, progress& line, std::string name)
      : from(source), shown(line), source_name(std::move(name)) {}

  std::streambuf& from;
  progress& shown;
  std::string source_name;     // as the line names it
  std::streamoff origin = 0;   // where `from` stood at the start
  std::streamoff size = -1;    // its bytes from there, -1 if unknown
  std::uint64_t position = 0;  // from the start
  // Reading a token back goes back in the stream: the line keeps the
  // furthest point reached.
  std::uint64_t furthest = 0;

 protected:
  int_type underflow() override { return from.sgetc(); }

  int_type uflow() override {
    const int_type c = from.sbumpc();
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++position;
    return c;
  }

  std::streamsize xsgetn(char* s, std::streamsize n) override {
    const std::streamsize got = from.sgetn(s, n);
    position += static_cast<std::uint64_t>(got);
    furthest = std::max(furthest, position);
    if (progress_due(shown, progress_step::reading)) {
      progress_draw(shown, progress_step::reading, reading_text(source_name, furthest, size));
    }
    return got;
  }

  pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode which) override {
    return moved(from.pubseekoff(off, dir, which));
  }

  pos_type seekpos(pos_type pos, std::ios::openmode which) override { return moved(from.pubseekpos(pos, which)); }

  pos_type moved(pos_type to) {
    if (to != pos_type(off_type(-1)))
      position = static_cast<std::uint64_t>(std::max(off_type(to) - origin, off_type(0)));
    return to;
  }
};

// Sets where `counted` stands in its stream and the bytes from there to the
// end, where the stream can seek; leaves the stream where it was.
void measure(counted_input& counted) {
  const std::streampos here = counted.from.pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1)) return;
  counted.origin = here;
  const std::streampos end = counted.from.pubseekoff(0, std::ios::end, std::ios::in);
  if (end == std::streampos(-1) || counted.from.pubseekpos(here, std::ios::in) != here || end < here) return;
  counted.size = end - here;
}

// Reads `file` (standard input for "-") with `through_stream` on a stream
// that shows its progress on `p`, or with `through_name` where the module
// must say itself why the file cannot be read.
template <typename ThroughName, typename ThroughStream>
verification read_through_progress(const std::string& file, progress& p, ThroughName through_name,
                                   ThroughStream through_stream) {
  const auto counted_read = [&](std::streambuf& from, const std::string& name) {
    counted_input counted(from, p, name);
    measure(counted);
    std::istream in(&counted);
    return through_stream(in);
  };
  if (file == kStandardInput) return counted_read(*standard_input().rdbuf(), "l'entrée standard");
  // The module refuses these names, and says so in its finding.
  if (file.find('\0') != std::string::npos) return through_name(file);
  std::filebuf opened;
  if (opened.open(file, std::ios::in | std::ios::binary) == nullptr) return through_name(file);
  // A folder opens for reading on POSIX systems and fails at its first read.
  std::istream probe(&opened);
  if (probe.peek() == std::istream::traits_type::eof() && probe.bad()) return through_name(file);
  return counted_read(opened, file);
}

}  // namespace

verification read_showing_progress(graphe& dj, const std::string& file, progress& p) {
  return read_through_progress(
      file, p, [&](const std::string& name) { return lectureVerifiee(dj, name); },
      [&](std::istream& in) { return lectureVerifiee(dj, in); });
}

verification check_showing_progress(const std::string& file, progress& p) {
  return read_through_progress(
      file, p, [](const std::string& name) { return verifier(name); }, [](std::istream& in) { return verifier(in); });
}
