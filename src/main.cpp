#include <cstdint>
#include <iostream>

// Prints a four-element array, shifts it one place towards its end and prints
// it again.
int main(int /*argc*/, char** /*argv*/) {
  int32_t tab[4] = {1, 2, 3, 4};
  for (uint32_t i = 0; i < 4; ++i) std::cout << tab[i] << '\n' << std::flush;
  std::cout << '\n' << std::flush;
  for (uint32_t i = 3; i >= 1; --i) tab[i] = tab[i - 1];
  for (uint32_t i = 0; i < 4; ++i) std::cout << tab[i] << '\n' << std::flush;
  return 0;
}
