// Reading back the best path costs that djikstra() prints, to check them
// against other values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The costs on the " Meilleurs chemin : v = c" lines of `text`, indexed by v.
// Empty unless every line has that shape and the lines number the vertices
// 0, 1, 2... in order.
std::vector<int64_t> printed_costs(const std::string& text);
