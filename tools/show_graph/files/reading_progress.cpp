#include "files/reading_progress.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "console/progress_text.h"
#include "files/file_error.h"
#include "files/standard_input.h"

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
  // Given each byte once, in order, as the reader first reaches it; may be empty.
  byte_watcher watch;

 protected:
  int_type underflow() override { return from.sgetc(); }

  int_type uflow() override {
    const int_type c = from.sbumpc();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      const char byte = traits_type::to_char_type(c);
      passed(&byte, 1);
    }
    return c;
  }

  std::streamsize xsgetn(char* s, std::streamsize n) override {
    const std::streamsize got = from.sgetn(s, n);
    passed(s, static_cast<std::uint64_t>(got));
    if (progress_due(shown, progress_step::reading)) {
      progress_draw(shown, progress_step::reading, reading_text(source_name, furthest, size));
    }
    return got;
  }

  pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode which) override {
    return moved(from.pubseekoff(off, dir, which));
  }

  pos_type seekpos(pos_type pos, std::ios::openmode which) override { return moved(from.pubseekpos(pos, which)); }

  // The reader took `count` bytes at `bytes` from where it stood: those it
  // reaches for the first time go to the watcher.
  void passed(const char* bytes, std::uint64_t count) {
    const std::uint64_t end = position + count;
    if (watch && end > furthest) {
      const std::uint64_t seen = furthest > position ? furthest - position : 0;
      watch(std::string_view(bytes + seen, static_cast<std::size_t>(count - seen)));
    }
    position = end;
    furthest = std::max(furthest, position);
  }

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

// Reads `file` (standard input for "-") with `read` on a stream that shows
// its progress on `p`, kept open in `source`. A file that cannot be read is
// opened once, and `why` says why, as open_for_reading() does.
template <typename Read>
auto read_through_progress(const std::string& file, progress& p, std::string& why, read_source& source, Read read,
                           const byte_watcher& watch = {}) -> decltype(read(std::declval<std::istream&>())) {
  const auto counted_read = [&](std::streambuf& from, const std::string& name) {
    source.from = &from;
    source.origin = from.pubseekoff(0, std::ios::cur, std::ios::in);
    counted_input counted(from, p, name);
    counted.watch = watch;
    measure(counted);
    std::istream in(&counted);
    return read(in);
  };
  if (file == kStandardInput) return counted_read(*standard_input().rdbuf(), "l'entrée standard");
  if (!open_for_reading(file, source.file, why)) return {};
  return counted_read(source.file, file);
}

}  // namespace

verification read_showing_progress(graphe& dj, const std::string& file, progress& p, std::string& why,
                                   read_source& source, const byte_watcher& watch) {
  return read_through_progress(
      file, p, why, source, [&](std::istream& in) { return lectureVerifiee(dj, in); }, watch);
}

verification read_showing_progress(graphe& dj, const std::string& file, progress& p, std::string& why) {
  read_source source;
  return read_showing_progress(dj, file, p, why, source);
}

verification check_showing_progress(const std::string& file, progress& p, std::string& why, const byte_watcher& watch) {
  read_source source;
  return read_through_progress(
      file, p, why, source, [](std::istream& in) { return verifier(in); }, watch);
}

std::optional<format_reading> read_format_showing_progress(const std::string& file, progress& p, std::string& why,
                                                           const std::function<format_reading(std::istream&)>& read) {
  read_source source;
  return read_through_progress(file, p, why, source,
                               [&](std::istream& in) { return std::optional<format_reading>(read(in)); });
}
