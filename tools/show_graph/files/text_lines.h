// The lines of a stream, read once through a buffer of fixed size: a reader
// of a file of any size holds one chunk of it and the line it is at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// The chunks a reader asks of its stream.
inline constexpr std::size_t kTextChunk = std::size_t{1} << 16;

// Where the reading of a stream's lines stands. Lines end with LF, CR LF or
// a lone CR, as in a description file.
struct text_lines {
  std::streambuf* from = nullptr;
  std::vector<char> chunk;
  std::size_t begin = 0;  // the bytes of `chunk` not yet given, begin to end
  std::size_t end = 0;
  bool ended = false;     // `from` has given its last byte
  bool after_cr = false;  // the last line ended with a CR: a LF right after it belongs to it
  bool carried = false;   // the last line given was `carry`, to be emptied
  std::string carry;      // a line that spans chunks
  int64_t number = 0;     // of the line last given, from 1
  uint64_t read = 0;      // bytes taken from `from`
};

// The lines of `in`, from where it stands.
text_lines lines_of_stream(std::istream& in);

// next_line()
//
// Sets `line` to the next line of `t` without its line end, valid until the
// next call, and returns true; false at the end of the stream. A last line
// without a line end is a line; a stream that ends with a line end has no
// empty line after it. Memory: a chunk, and the longest line that spans two.
bool next_line(text_lines& t, std::string_view& line);

// The bytes of `t` given so far, line ends included.
uint64_t bytes_given(const text_lines& t);

// The bytes of `in` from where it stands to its end, or -1 where it cannot
// seek (a pipe); leaves it where it stood.
int64_t bytes_left(std::istream& in);
