#include "result_line.h"

#include <iostream>

void print_result_line(const std::string& line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
  std::cout.flush();
}
