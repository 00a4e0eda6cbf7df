#include "tokens.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace graphe_internal {

token_source make_token_source(std::istream& in, std::size_t chunk_size) {
  token_source src;
  src.in = &in;
  // tellg() gives -1, and sets no error, where the stream cannot seek.
  src.origin = in.tellg();
  src.chunk.resize(chunk_size);
  return src;
}

bool refill(token_source& src) {
  if (src.lines != nullptr) count_line_ends(*src.lines, src, src.loaded);
  src.pos = 0;
  src.end = 0;
  // istream::read turns a failing read into a stream state, never an exception.
  src.in->read(src.chunk.data(), static_cast<std::streamsize>(src.chunk.size()));
  src.end = static_cast<std::size_t>(src.in->gcount());
  src.loaded += src.end;
  return src.end > 0;
}

void count_line_ends(line_count& lines, const token_source& src, std::uint64_t offset) {
  const std::uint64_t chunk_start = src.loaded - src.end;
  if (offset <= lines.counted) return;
  const char* const first = src.chunk.data() + (std::max(lines.counted, chunk_start) - chunk_start);
  const char* const last = src.chunk.data() + (offset - chunk_start);
  // Counted a block of at most 255 bytes at a time into a byte, which
  // compilers turn into vector compares and byte sums.
  std::uint64_t found = 0;
  for (const char* p = first; p != last;) {
    const std::size_t block = std::min<std::size_t>(static_cast<std::size_t>(last - p), 255);
    unsigned char in_block = 0;
    for (std::size_t i = 0; i < block; ++i) in_block = static_cast<unsigned char>(in_block + (p[i] == '\n'));
    found += in_block;
    p += block;
  }
  if (found > 0) {
    lines.line_ends += found;
    const char* const after =
        std::find(std::make_reverse_iterator(last), std::make_reverse_iterator(first), '\n').base();
    lines.line_start = chunk_start + static_cast<std::uint64_t>(after - src.chunk.data());
  }
  lines.counted = offset;
}

namespace {

// Skips the blanks up to the next token's first byte, loading chunks as
// needed; returns false at the end of the input.
bool reach_token(token_source& src) {
  for (;;) {
    while (src.pos < src.end && is_token_space(src.chunk[src.pos])) ++src.pos;
    if (src.pos < src.end) return true;
    if (!refill(src)) return false;
  }
}

}  // namespace

bool skip_token(token_source& src, token_place& place) {
  if (!reach_token(src)) return false;
  const bool keep = src.origin == std::streampos(-1);
  src.skipped.clear();
  place.offset = src.loaded - src.end + src.pos;
  for (;;) {
    const std::size_t start = src.pos;
    while (src.pos < src.end && !is_token_space(src.chunk[src.pos])) ++src.pos;
    if (keep) src.skipped.append(src.chunk.data() + start, src.pos - start);
    if (src.pos < src.end || !refill(src)) break;
  }
  place.size = src.loaded - src.end + src.pos - place.offset;
  return true;
}

bool read_back(token_source& src, const token_place& place, std::string& out) {
  if (src.origin == std::streampos(-1)) {
    out += src.skipped;
    return true;
  }
  std::istream& in = *src.in;
  in.clear();
  in.seekg(src.origin + static_cast<std::streamoff>(place.offset));
  // A token longer than a string can hold (beyond 4 GiB on a 32-bit system)
  // fails as reading it whole fails, with the string's own length_error.
  const std::size_t at = out.size();
  if (place.size > out.max_size() - at) throw std::length_error("basic_string::resize");
  const auto size = static_cast<std::size_t>(place.size);
  out.resize(at + size);
  in.read(out.data() + at, static_cast<std::streamsize>(size));
  const auto got = static_cast<std::size_t>(in.gcount());
  out.resize(at + got);
  return got == size;
}

bool next_token_across_chunks(token_source& src, std::string_view& token) {
  if (!reach_token(src)) return false;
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

}  // namespace graphe_internal

nombreLu lireNombre(std::string_view mot) { return graphe_internal::read_number(mot); }
