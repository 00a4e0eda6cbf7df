// Console lines shared by the graph operations.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace graphe_internal {

// Writes `line`, which ends with its own line end, to std::cout in one write
// and flushes it, so that every line reaches the console as soon as it is made.
void print_line(std::string_view line);

// The most characters the decimal form of an integer of up to 64 bits takes:
// "-9223372036854775808".
inline constexpr std::size_t kMaxDecimal = 20;

// Appends the decimal form of `value` at `out`, which must have room for it
// before `end`, and returns the end of what was written.
template <typename Int>
char* append_decimal(char* out, char* end, Int value) {
  return std::to_chars(out, end, value).ptr;
}

// Appends the bytes of `text` at `out` and returns the end of what was written.
inline char* append_text(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

}  // namespace graphe_internal
