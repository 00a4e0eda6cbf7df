// Console lines shared by the graph operations.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

// Writes `line`, which ends with its own line end, to std::cout in one write
// and flushes it, so that every line reaches the console as soon as it is made.
void print_line(std::string_view line);

// Appends the decimal form of `value` at `out` and returns the end of what was
// written; `out` must have room for 20 characters.
template <typename Int>
char* append_decimal(char* out, Int value) {
  return std::to_chars(out, out + 20, value).ptr;
}

// Appends the bytes of `text` at `out` and returns the end of what was written.
inline char* append_text(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}
