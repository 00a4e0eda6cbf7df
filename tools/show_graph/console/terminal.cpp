#include "console/terminal.h"

#include <cstdlib>

namespace {

constexpr std::size_t kDefaultWidth = 80;

// The width that COLUMNS names, 0 where it names none.
std::size_t columns_variable() {
  const char* const text = std::getenv("COLUMNS");
  if (text == nullptr || *text == '\0') return 0;
  std::size_t width = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || width > 100000) return 0;
    width = width * 10 + static_cast<std::size_t>(*c - '0');
  }
  return width;
}

std::size_t window_width();

}  // namespace

#if defined(_WIN32)
#include <io.h>
#include <windows.h>

#include <cstdio>

bool error_is_terminal() { return _isatty(_fileno(stderr)) != 0; }
bool output_is_terminal() { return _isatty(_fileno(stdout)) != 0; }

namespace {
std::size_t window_width() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) return 0;
  const int width = info.srWindow.Right - info.srWindow.Left + 1;
  return width > 0 ? static_cast<std::size_t>(width) : 0;
}
}  // namespace
#else
#include <sys/ioctl.h>
#include <unistd.h>

bool error_is_terminal() { return isatty(STDERR_FILENO) != 0; }
bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }

namespace {
std::size_t window_width() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}
}  // namespace
#endif

std::size_t output_width() {
  if (const std::size_t width = window_width(); width > 0) return width;
  if (const std::size_t width = columns_variable(); width > 0) return width;
  return kDefaultWidth;
}
