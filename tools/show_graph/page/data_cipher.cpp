#include "page/data_cipher.h"

#include <cstddef>

namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char key_at(std::size_t k) { return static_cast<unsigned char>((kCipherStart + 7 * k) & 0xFFU); }

int sextet(char c) {
  for (int i = 0; i < 64; ++i) {
    if (kAlphabet[i] == c) return i;
  }
  return -1;
}

}  // namespace

std::string cipher_data(const std::string& text) {
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < text.size(); at += 3) {
    unsigned bits = 0;
    const std::size_t got = text.size() - at < 3 ? text.size() - at : 3;
    for (std::size_t i = 0; i < 3; ++i) {
      const unsigned byte =
          i < got ? static_cast<unsigned>(static_cast<unsigned char>(text[at + i]) ^ key_at(at + i)) : 0U;
      bits = (bits << 8U) | byte;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      out += i <= got ? kAlphabet[(bits >> (18U - 6U * i)) & 63U] : '=';
    }
  }
  return out;
}

std::string decipher_data(const std::string& encoded) {
  std::string out;
  unsigned bits = 0;
  int held = 0;
  for (const char c : encoded) {
    if (c == '=') break;
    const int value = sextet(c);
    if (value < 0) return "";
    bits = (bits << 6U) | static_cast<unsigned>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      const auto byte = static_cast<unsigned char>((bits >> static_cast<unsigned>(held)) & 0xFFU);
      out += static_cast<char>(byte ^ key_at(out.size()));
    }
  }
  return out;
}
