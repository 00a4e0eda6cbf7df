// The start vertex as written on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a SOMMET argument says. An integer is an optional sign and one or more
// decimal digits, nothing else, as in a description file: "+1" is 1 and
// "007" is 7. One beyond 32 bits is still an integer, just outside every
// graph.
struct start_vertex {
  bool integer = false;  // the text is an integer
  bool fits = false;     // and fits 32 bits, as `value`
  int32_t value = 0;
  std::string decimal;  // an integer's decimal form, without '+' or leading zeros
};

start_vertex read_start(std::string_view text);

// The message for a start outside a graph of `nbSommets` vertices.
std::string start_outside_message(const start_vertex& start, int32_t nbSommets);
