#include "console.h"

#include <iostream>

namespace graphe_internal {

void print_line(std::string_view line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
  std::cout.flush();
}

}  // namespace graphe_internal
