// What the operations print, kept and read back, so that a benchmark can
// check its results against another implementation's after the timed loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Everything `body` wrote to std::cout.
std::string captured_cout(const std::function<void()>& body);

// The costs on the " Meilleurs chemin : v = c" lines of `text`, indexed by v.
// Empty unless every line has that shape and the lines number the vertices
// 0, 1, 2... in order.
std::vector<int64_t> printed_costs(const std::string& text);
