#include "model/letter_names.h"

#include <algorithm>

std::string letter_name(std::size_t v) {
  std::string name;
  // Each letter is a digit of base 26 without a zero, which is what makes
  // "AA" follow "Z".
  for (std::size_t rest = v + 1; rest > 0; rest = (rest - 1) / 26) {
    name.push_back(static_cast<char>('A' + (rest - 1) % 26));
  }
  std::reverse(name.begin(), name.end());
  return name;
}

vertex_names letter_names(std::size_t count) {
  vertex_names names;
  names.names.reserve(count);
  for (std::size_t v = 0; v < count; ++v) names.names.push_back(letter_name(v));
  return names;
}
