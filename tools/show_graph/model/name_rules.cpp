#include "model/name_rules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

std::size_t first_invalid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    for (std::size_t k = 1; k <= more; ++k) {
      if (i + k >= text.size()) return i;
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += more + 1;
  }
  return std::string_view::npos;
}

control_character first_control(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return {i, c};
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return {i, next};
    }
  }
  return {};
}

std::string code_of(unsigned code) {
  const char* const digits = "0123456789ABCDEF";
  return std::string("U+00") + digits[(code >> 4) & 0xF] + digits[code & 0xF];
}

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
namespace {

// Whether `text` is a decimal number as std::from_chars() reads one in its
// general form: a sign '-', digits with a point among them or after, at
// least one, then an exponent. Its infinities and NaNs are no coordinates.
bool decimal_number(std::string_view text) {
  std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace
#endif

std::optional<double> coordinate(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
  // A libc++ without std::from_chars() of a double (emscripten's) reads it
  // by strtod() once its form is known to be one from_chars() reads, in the
  // "C" locale of a program that sets none.
  if (!decimal_number(text)) return std::nullopt;
  value = std::strtod(std::string(text).c_str(), nullptr);
#else
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#endif
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}
