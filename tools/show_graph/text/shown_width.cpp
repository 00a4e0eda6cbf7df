#include "text/shown_width.h"

#include <algorithm>
#include <cstdint>

#if defined(SHOW_GRAPH_UNISTRING)
#include <uniwidth.h>
#endif

std::size_t shown_width(const std::string& text) {
#if defined(SHOW_GRAPH_UNISTRING)
  // The encoding named makes characters of ambiguous width narrow, as a
  // terminal in a UTF-8 locale shows them outside East Asia. u8_width()
  // stops at a NUL and gives control characters no column.
  const int width = u8_width(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "UTF-8");
  return width > 0 ? static_cast<std::size_t>(width) : 0;
#else
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
#endif
}

bool shown_width_by_terminal() {
#if defined(SHOW_GRAPH_UNISTRING)
  return true;
#else
  return false;
#endif
}

std::string padded(const std::string& text, std::size_t width, bool right) {
  const std::size_t shown = shown_width(text);
  const std::string blanks(width > shown ? width - shown : 0, ' ');
  return right ? blanks + text : text + blanks;
}
