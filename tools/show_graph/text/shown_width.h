// How wide a text stands on a terminal, for the forms of the passes that
// line their columns up.
#pragma once

#include <cstddef>
#include <string>

// shown_width()
//
// The columns that `text`, in UTF-8, takes on a terminal: a combining mark
// none, a wide character (most of CJK) two, any other character one, as
// libunistring's u8_width() counts them for a UTF-8 terminal, where East
// Asian characters of ambiguous width ("∞", "↓") take one. A build without
// libunistring counts the characters (the bytes but those that continue a
// UTF-8 character) instead.
std::size_t shown_width(const std::string& text);

// Whether shown_width() counts as a terminal shows, by libunistring, rather
// than the characters.
bool shown_width_by_terminal();

// `text` padded with blanks to `width` columns of shown_width(), on the left
// where `right` (a text that stands right), on the right otherwise; as it is
// where it is as wide already.
std::string padded(const std::string& text, std::size_t width, bool right = false);
