// Console sinks for timing the operations: their lines go nowhere, so a
// measurement counts the operation's own work and not a terminal's.
#pragma once

#include <cstdint>
#include <iostream>
#include <streambuf>

// Throws away every byte written to it. It still counts the bytes and the
// flushes, so that a benchmark can check afterwards that the expected lines
// were printed (each console line of the operations is flushed on its own).
class discard_buf : public std::streambuf {
 public:
  std::uint64_t bytes = 0;
  std::uint64_t flushes = 0;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++bytes;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override {
    bytes += static_cast<std::uint64_t>(n);
    return n;
  }
  int sync() override {
    ++flushes;
    return 0;
  }
};

// Points std::cout at `buf` for the life of the object, and back at its
// previous buffer afterwards, so that Google Benchmark's own report (also
// written to std::cout) is never swallowed.
class cout_redirect {
 public:
  explicit cout_redirect(std::streambuf* buf) : previous_(std::cout.rdbuf(buf)) {}
  ~cout_redirect() { std::cout.rdbuf(previous_); }
  cout_redirect(const cout_redirect&) = delete;
  cout_redirect& operator=(const cout_redirect&) = delete;

 private:
  std::streambuf* previous_;
};
