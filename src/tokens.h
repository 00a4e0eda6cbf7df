// Splitting a description file into tokens while it streams through a buffer
// of fixed size, and the numeric value of a token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ios>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "main.h"

namespace graphe_internal {

// Line ends counted as the input streams, to tell where a token lies.
struct line_count {
  std::uint64_t counted = 0;     // bytes counted from the start of the input
  std::uint64_t line_ends = 0;   // '\n' among them
  std::uint64_t line_start = 0;  // offset of the byte after the last of them
};

// The tokens of one input stream. Its memory is one chunk, plus the longest
// token read that crossed the end of a chunk; a token skipped costs nothing
// where the stream can go back to it.
struct token_source {
  std::istream* in = nullptr;
  std::streampos origin = -1;  // the stream's position at the start, -1 if it cannot go back
  std::vector<char> chunk;
  std::size_t pos = 0;          // next unread byte of the chunk
  std::size_t end = 0;          // bytes held by the chunk
  std::uint64_t loaded = 0;     // bytes loaded from the stream so far
  std::string spill;            // a token that crossed the end of a chunk
  std::string skipped;          // the token last skipped, where the stream cannot go back
  line_count* lines = nullptr;  // if set, counts the line ends of each chunk before it is replaced
};

// Where a token lies in the input: the offset of its first byte, and its size.
struct token_place {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

// A token source over `in` with an empty chunk of `chunk_size` bytes.
token_source make_token_source(std::istream& in, std::size_t chunk_size = 1 << 16);

// Loads the next chunk; returns false once the stream has nothing more.
bool refill(token_source& src);

// Counts into `lines` the line ends of the input up to byte `offset`, which
// must not lie before the loaded chunk nor beyond its end.
void count_line_ends(line_count& lines, const token_source& src, std::uint64_t offset);

// The offset in the input of the first byte of `token`, the last token read.
inline std::uint64_t token_offset(const token_source& src, std::string_view token) {
  return src.loaded - src.end + src.pos - token.size();
}

// Space, \t, \n, \v, \f and \r separate tokens; every other byte, NUL and
// non-ASCII included, belongs to one.
inline bool is_token_space(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

// Moves past the next token without gathering its bytes, so that a token of
// any length costs no memory, and sets `place`; returns false at the end of
// the input. Where the stream cannot go back (a pipe), the bytes are kept in
// `skipped` after all, for read_back().
bool skip_token(token_source& src, token_place& place);

// Appends to `out` the bytes of the token that skip_token() last skipped at
// `place`, reading them again from the stream, in place, with no copy in
// between. Moves the stream: call it once the tokens are read. Returns false,
// having appended what it could, if the stream fails to give them again.
bool read_back(token_source& src, const token_place& place, std::string& out);

// next_token() for a token that does not end inside the loaded chunk.
bool next_token_across_chunks(token_source& src, std::string_view& token);

// Reads the next token into `token` and returns true, or returns false at the
// end of the input. The view stays valid until the next call.
inline bool next_token(token_source& src, std::string_view& token) {
  const char* data = src.chunk.data();
  const char* p = data + src.pos;
  const char* const e = data + src.end;
  while (p < e && is_token_space(*p)) ++p;
  const char* const start = p;
  while (p < e && !is_token_space(*p)) ++p;
  src.pos = static_cast<std::size_t>(start - data);
  if (p == e) return next_token_across_chunks(src, token);
  token = std::string_view(start, static_cast<std::size_t>(p - start));
  src.pos = static_cast<std::size_t>(p - data);
  return true;
}

// The value of `token`: an optional '+' or '-' followed by its leading
// decimal digits, 0 when no digit follows the sign; values beyond the 32-bit
// range saturate to the nearest bound instead of wrapping. And its shape: a
// plain integer is the sign and one or more digits and nothing else, read
// exactly unless it is beyond 32 bits. One pass over the token.
inline nombreLu read_number(std::string_view token) {
  constexpr int64_t kCap = int64_t{1} << 31;  // one past INT32_MAX, INT32_MIN's magnitude
  std::size_t i = 0;
  bool negative = false;
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
    negative = token[0] == '-';
    i = 1;
  }
  const std::size_t first_digit = i;
  int64_t magnitude = 0;
  bool over = false;  // the digits say more than kCap
  if (token.size() - i <= 9) {
    // Nine digits or fewer, the usual case, cannot reach kCap.
    for (; i < token.size(); ++i) {
      const unsigned digit = static_cast<unsigned char>(token[i]) - unsigned{'0'};
      if (digit > 9) break;
      magnitude = magnitude * 10 + digit;
    }
  } else {
    for (; i < token.size(); ++i) {
      const unsigned digit = static_cast<unsigned char>(token[i]) - unsigned{'0'};
      if (digit > 9) break;
      magnitude = magnitude * 10 + digit;
      if (magnitude > kCap) {
        magnitude = kCap;
        over = true;
      }
    }
  }
  nombreLu n;
  n.valeur = static_cast<int32_t>(negative ? -magnitude : magnitude < kCap ? magnitude : kCap - 1);
  if (i != token.size() || i == first_digit) {
    n.forme = formeNombre::pasUnEntier;
  } else if (negative ? over : magnitude == kCap) {
    n.forme = formeNombre::hors32Bits;
  }
  return n;
}

inline int32_t token_value(std::string_view token) { return read_number(token).valeur; }

}  // namespace graphe_internal
