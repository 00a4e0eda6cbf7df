// How a vertex's name and place are written, in a names file or in the cells
// of a road table: the rules both readers apply, written once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The position of the first byte of `text` that does not belong to a
// well-formed UTF-8 character (overlong forms, surrogates and code points
// past U+10FFFF included), or npos.
std::size_t first_invalid_utf8(std::string_view text);

// A control character in a text: its position and its code.
struct control_character {
  std::size_t at = std::string_view::npos;
  unsigned code = 0;
};

// The first control character of `text`, well-formed UTF-8: C0 (below
// U+0020), DEL (U+007F), or C1 (U+0080 to U+009F, the bytes 0xC2 then 0x80
// to 0x9F), which terminals take as commands as they take C0; at npos if
// none.
control_character first_control(std::string_view text);

// "U+0007": a character's code below U+0100 as Unicode names it.
std::string code_of(unsigned code);

// The decimal number `text` ("-71.06", "+4.2e1"), if it is one and finite;
// the point is its only decimal mark.
std::optional<double> coordinate(std::string_view text);

// The bounds of a place in degrees: a longitude lies within -180 to 180, a
// latitude within -90 to 90.
inline constexpr double kMaxLongitude = 180;
inline constexpr double kMaxLatitude = 90;
