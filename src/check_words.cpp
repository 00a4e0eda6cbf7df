#include "check_words.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace graphe_internal {

namespace {

// The code points that show nothing, or nothing but a blank, in a terminal:
// controls, spaces that do not separate words for the file (no-break, thin,
// ideographic...), joiners and marks of direction, variation selectors.
bool shows_nothing(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// The size of the UTF-8 character at the start of `s` and its code point, or
// 0 if `s` does not begin with a whole, well-formed one.
std::size_t utf8_char(std::string_view s, char32_t& code) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    code = b0;
    return 1;
  }
  std::size_t size = 0;
  char32_t least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    size = 2;
    code = b0 & 0x1Fu;
    least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    size = 3;
    code = b0 & 0x0Fu;
    least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    size = 4;
    code = b0 & 0x07u;
    least = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < size) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (b & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return size;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string quoted(std::string_view bytes, std::uint64_t size) {
  const std::string_view shown = bytes.substr(0, std::min(bytes.size(), kShownBytes));
  std::string text = "« ";
  std::size_t i = 0;
  while (i < shown.size()) {
    char32_t code = 0;
    const std::size_t n = utf8_char(shown.substr(i), code);
    // A character cut by the end of what is shown is left to the "…".
    if (n == 0 && shown.size() - i < 4 && size > shown.size()) break;
    char name[16];
    if (n == 0) {
      std::snprintf(name, sizeof name, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(shown[i])));
      text += name;
      ++i;
    } else {
      if (shows_nothing(code)) {
        std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(code));
        text += name;
      } else {
        text.append(shown, i, n);
      }
      i += n;
    }
  }
  if (size > i) text += "…";
  return text + " »";
}

bool is_word(std::string_view word) {
  const std::size_t i = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  return i == word.size() || word[i] < '0' || word[i] > '9';
}

bool mistyped(std::string_view word, std::string_view marker) {
  const std::size_t most = marker.size() > 4 ? 2 : 1;
  const std::size_t longer = std::max(word.size(), marker.size());
  if (word == marker || longer - std::min(word.size(), marker.size()) > most || longer > 16) return false;
  // The edits from one to the other, case aside, by the usual table of the
  // distance between their beginnings (optimal string alignment).
  constexpr std::size_t kMax = 17;
  std::array<std::array<std::size_t, kMax>, kMax> d{};
  for (std::size_t i = 0; i <= word.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= marker.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= word.size(); ++i) {
    for (std::size_t j = 1; j <= marker.size(); ++j) {
      const char a = ascii_lower(word[i - 1]);
      const char b = ascii_lower(marker[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a == b ? 0 : 1)});
      if (i > 1 && j > 1 && a == ascii_lower(marker[j - 2]) && ascii_lower(word[i - 2]) == b) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[word.size()][marker.size()] <= most;
}

}  // namespace graphe_internal
