// The lines a run writes, counted as they pass for the progress line.
#pragma once

#include <cstdint>
#include <streambuf>

#include "console/progress.h"

// Passes every byte written to `to` and counts the line ends among them,
// checking `shown`'s line every kLinesPerCheck lines. It keeps no buffer of
// its own: a flush flushes `to`, and a write that `to` refuses fails alike.
struct counted_output : std::streambuf {
  counted_output(std::streambuf& sink, progress& line) : to(sink), shown(line) {}

  static constexpr std::uint64_t kLinesPerCheck = 4096;

  std::streambuf& to;
  progress& shown;
  std::uint64_t lines = 0;     // the line ends written
  std::uint64_t expected = 0;  // the lines the run will write, as far as it knows

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void counted(std::uint64_t line_ends);
  std::uint64_t next_check = kLinesPerCheck;
};
