// The vertex count echo held back while a description is read, so that a
// fault found before the output begins leaves standard output empty, at the
// cost of one copy of its word at most, and none where the input can be read
// again.
#pragma once

#include <cstdint>
#include <fstream>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "main.h"

// Where a description is read from, kept open after the read so that its
// echoed word can be read again: `from` is `file` or standard input's buffer,
// and `origin` where it stood as the read began, -1 where it cannot seek (a
// pipe).
struct read_source {
  std::filebuf file;
  std::streambuf* from = nullptr;
  std::streamoff origin = -1;
};

// Holds what is written to it: the first kHeldEchoBytes bytes, and the rest
// as well where `source` cannot seek, in pieces that grow with no copy and
// are given away one at a time; where it can, the rest is only counted, to
// be read again from the input.
struct held_echo : std::streambuf {
  explicit held_echo(const read_source& input) : source(input) {}

  const read_source& source;
  std::vector<std::string> pieces;
  std::uint64_t held = 0;     // bytes in `pieces`
  std::uint64_t dropped = 0;  // bytes after them, counted only
  std::uint64_t lines = 0;    // line ends written

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
};

// Past this many bytes, an echo read from an input that can seek is no
// longer held.
inline constexpr std::uint64_t kHeldEchoBytes = std::uint64_t{1} << 16;

// Writes to `out` the echo held in `echo`, releasing its pieces as they are
// written, and the bytes it did not hold read again from its input, where
// `v` says the echoed word lies, flushed on a terminal (lines_flushed()). An input that no longer
// gives them whole (cut short since) gives what it still has, and the line
// is ended all the same, as lecture() ends it.
void write_held_echo(held_echo& echo, const verification& v, std::ostream& out);
