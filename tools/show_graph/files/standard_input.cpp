/*
 * Hands out std::cin, on Windows after switching stdin to binary mode.
 */
#include "files/standard_input.h"

#include <iostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

std::istream& standard_input() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return std::cin;
}
