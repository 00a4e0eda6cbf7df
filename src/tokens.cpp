#include "tokens.h"

token_source make_token_source(std::istream& in, std::size_t chunk_size) {
  token_source src;
  src.in = &in;
  src.chunk.resize(chunk_size);
  return src;
}

bool refill(token_source& src) {
  src.pos = 0;
  src.end = 0;
  // istream::read turns a failing read into a stream state, never an exception.
  src.in->read(src.chunk.data(), static_cast<std::streamsize>(src.chunk.size()));
  src.end = static_cast<std::size_t>(src.in->gcount());
  src.loaded += src.end;
  return src.end > 0;
}

bool next_token_across_chunks(token_source& src, std::string_view& token) {
  // Skip the blanks up to the token's first byte, loading chunks as needed.
  for (;;) {
    while (src.pos < src.end && is_token_space(src.chunk[src.pos])) ++src.pos;
    if (src.pos < src.end) break;
    if (!refill(src)) return false;
  }
  // Gather the token's bytes until a blank or the end of the input.
  src.spill.clear();
  for (;;) {
    const std::size_t start = src.pos;
    while (src.pos < src.end && !is_token_space(src.chunk[src.pos])) ++src.pos;
    src.spill.append(src.chunk.data() + start, src.pos - start);
    if (src.pos < src.end || !refill(src)) break;
  }
  token = src.spill;
  return true;
}
