// How the check of a description file shows a word and tells a word mistyped
// for one the format expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace graphe_internal {

// Bytes of a word shown in a message.
inline constexpr std::size_t kShownBytes = 40;

// The word between French quotes, as typed: at most kShownBytes of `bytes`,
// the first bytes of a word of `size` bytes, then "…" if there are more. A
// character that shows nothing (a control, a non-breaking or zero-width
// space, a byte order mark...) is named by its code, as in "1<U+00A0>000",
// and a byte that begins no UTF-8 character is written as "\xFF", so that the
// message shows what the eye does not and stays on one line.
std::string quoted(std::string_view bytes, std::uint64_t size);
inline std::string quoted(std::string_view word) { return quoted(word, word.size()); }

// Whether `word` is no number at all: nothing but an optional sign before a
// byte that is not a digit.
bool is_word(std::string_view word);

// Whether `word`, not `marker` itself, is close enough to be a typing mistake
// for it: the same but for case, or one edit away (two for the words of more
// than four letters), an edit being a letter added, removed, replaced, or
// two neighbours swapped.
bool mistyped(std::string_view word, std::string_view marker);

}  // namespace graphe_internal
