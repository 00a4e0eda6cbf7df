/*
 * Cuts a stream into lines, reading its buffer directly by chunks. lines_of_stream() sets up the
 * state that next_line() then advances; a line found whole in the chunk is given as a view into
 * it, and one that spans chunks is gathered in the carry.
 */
#include "files/text_lines.h"

#include <cstring>
#include <ios>

text_lines lines_of_stream(std::istream& in) {
  text_lines t;
  t.from = in.rdbuf();
  t.chunk.resize(kTextChunk);
  // Without a buffer the stream counts as ended, so next_line() never calls through the null
  // pointer.
  t.ended = t.from == nullptr;
  return t;
}

bool next_line(text_lines& t, std::string_view& line) {
  if (t.carried) {
    // Emptied only now, since the caller's last line was a view of it.
    t.carry.clear();
    t.carried = false;
  }
  while (true) {
    if (t.begin == t.end) {
      if (!t.ended) {
        const std::streamsize got = t.from->sgetn(t.chunk.data(), static_cast<std::streamsize>(t.chunk.size()));
        if (got <= 0) {
          t.ended = true;
        } else {
          t.begin = 0;
          t.end = static_cast<std::size_t>(got);
          t.read += static_cast<uint64_t>(got);
        }
        continue;
      }
      if (t.carry.empty()) return false;
      // The last line, without a line end.
      t.after_cr = false;
      t.carried = true;
      line = t.carry;
      ++t.number;
      return true;
    }
    const char* const first = t.chunk.data() + t.begin;
    const std::size_t size = t.end - t.begin;
    // Tested here rather than at the CR, because the LF may come first in the next chunk.
    if (t.after_cr) {
      t.after_cr = false;
      if (*first == '\n') {
        ++t.begin;
        continue;
      }
    }
    const void* const lf = std::memchr(first, '\n', size);
    const std::size_t before_lf = lf == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(lf) - first);
    const void* const cr = std::memchr(first, '\r', before_lf);
    const std::size_t stop = cr == nullptr ? before_lf : static_cast<std::size_t>(static_cast<const char*>(cr) - first);
    if (stop == size) {
      // Saved before the next refill overwrites the chunk.
      t.carry.append(first, size);
      t.begin = t.end;
      continue;
    }
    t.after_cr = first[stop] == '\r';
    t.begin += stop + 1;
    ++t.number;
    if (t.carry.empty()) {
      line = std::string_view(first, stop);
    } else {
      t.carry.append(first, stop);
      t.carried = true;
      line = t.carry;
    }
    return true;
  }
}

uint64_t bytes_given(const text_lines& t) { return t.read - (t.end - t.begin); }

int64_t bytes_left(std::istream& in) {
  std::streambuf* const from = in.rdbuf();
  if (from == nullptr) return -1;
  const std::streampos here = from->pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1)) return -1;
  const std::streampos end = from->pubseekoff(0, std::ios::end, std::ios::in);
  // The seek back runs first in this test, so the position is restored even when finding the end
  // failed.
  if (from->pubseekpos(here, std::ios::in) != here || end == std::streampos(-1) || end < here) return -1;
  return static_cast<int64_t>(end - here);
}
