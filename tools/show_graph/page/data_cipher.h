// The data of an exercise's page kept from a reader of its source: every
// cost and answer is in it, which a glance at the page's source or a plain
// base64 decoding would give away faster than doing the exercise.
#pragma once

#include <string>

// cipher_data()
//
// `text` (the page's data, UTF-8) with each byte K combined by exclusive or
// with (kCipherStart + 7 K) mod 256, then written in base64 (RFC 4648, with
// its padding), which a <script> element holds as it is. The script undoes
// it in the same steps (decipher() in page.js).
inline constexpr unsigned kCipherStart = 0x5A;
std::string cipher_data(const std::string& text);

// The bytes of `encoded` that cipher_data() made, or "" for a text that is
// not base64.
std::string decipher_data(const std::string& encoded);
