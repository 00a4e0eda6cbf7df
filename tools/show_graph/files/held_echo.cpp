/*
 * Buffers the echo as a stream buffer while the description is read, then replays it once output
 * may begin. What xsputn() counts in `held` and `dropped` lets write_held_echo() work out where in
 * the input to resume, so it must run after the read, with the source still open.
 */
#include "files/held_echo.h"

#include <algorithm>
#include <cstddef>
#include <ios>
#include <string>
#include <vector>

#include "console/output.h"

held_echo::int_type held_echo::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

std::streamsize held_echo::xsputn(const char* s, std::streamsize n) {
  const char* const end = s + n;
  lines += static_cast<std::uint64_t>(std::count(s, end, '\n'));
  const bool seekable = source.origin != -1;
  for (const char* p = s; p != end;) {
    // A seekable source stops at exactly kHeldEchoBytes, since no piece takes more than that.
    if (seekable && held >= kHeldEchoBytes) {
      dropped += static_cast<std::uint64_t>(end - p);
      break;
    }
    // Room is reserved in full, so appending never moves bytes already held.
    if (pieces.empty() || pieces.back().size() == kHeldEchoBytes) {
      pieces.emplace_back();
      pieces.back().reserve(kHeldEchoBytes);
    }
    std::string& piece = pieces.back();
    const auto take = std::min<std::size_t>(static_cast<std::size_t>(end - p), kHeldEchoBytes - piece.size());
    piece.append(p, take);
    held += take;
    p += take;
  }
  // Dropped bytes count as written too; a smaller result would put the writing stream in a failed
  // state.
  return n;
}

void write_held_echo(held_echo& echo, const verification& v, std::ostream& out) {
  for (std::string& piece : echo.pieces) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    std::string().swap(piece);
  }
  std::vector<std::string>().swap(echo.pieces);
  if (echo.dropped == 0) {
    if (lines_flushed()) out.flush();
    return;
  }
  // The line is its heading, the word and a line end: the bytes not held are
  // the word's last ones and the line end.
  const std::uint64_t total = echo.held + echo.dropped;
  const std::uint64_t heading = total - std::min(total, v.tailleMotEcho + 1);
  const std::uint64_t skip = echo.held - std::min(echo.held, heading);
  // The line end is written below, not read. With a heading of 10 bytes and a word of 100000,
  // total is 100011, held 65536 and dropped 34475: skip is 65526 and left 34474, which together
  // make the word.
  std::uint64_t left = echo.dropped - 1;
  std::streambuf& in = *echo.source.from;
  bool whole = in.pubseekpos(echo.source.origin + static_cast<std::streamoff>(v.debutMotEcho + skip), std::ios::in) !=
               std::streampos(-1);
  std::vector<char> chunk(static_cast<std::size_t>(kHeldEchoBytes));
  while (whole && left > 0) {
    const auto want = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
    const std::streamsize got = in.sgetn(chunk.data(), want);
    out.write(chunk.data(), got);
    left -= static_cast<std::uint64_t>(got);
    whole = got == want;
  }
  out << '\n';
  if (lines_flushed()) out.flush();
}
