// Where std::cout goes while the tests, the fuzzers and the benchmarks run
// the operations: kept, to compare its bytes and flushes, or only counted, so
// that a measurement counts the work and not a terminal's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that keeps every byte written to it and the length of the
// text at each flush, or only counts the bytes and the flushes.
class console_buf : public std::streambuf {
 public:
  enum class keeps { text, counts };
  explicit console_buf(keeps what) : keep_text_(what == keeps::text) {}

  std::string text;                  // what was written, with keeps::text
  std::vector<std::size_t> flushes;  // the length of `text` at each flush, with keeps::text
  std::uint64_t bytes = 0;           // written, kept or not
  std::uint64_t flush_count = 0;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool keep_text_;
};

// Points std::cout at `buf` for the life of the object and back at its
// previous buffer when the object ends, on an early return or an exception
// too, so that nothing written after (a test's report, a benchmark's table)
// is swallowed.
class cout_redirect {
 public:
  explicit cout_redirect(std::streambuf* buf);
  ~cout_redirect();
  cout_redirect(const cout_redirect&) = delete;
  cout_redirect& operator=(const cout_redirect&) = delete;

 private:
  std::streambuf* previous_;
};

// What std::cout received while some code ran, and the length of the text at
// each flush.
struct captured_output {
  std::string text;
  std::vector<std::size_t> flushes;
};

// Runs `body` with std::cout kept, and gives what it received.
captured_output capture_cout(const std::function<void()>& body);

// True if the text was flushed right after each line end and nowhere else.
bool flushed_after_every_line(const captured_output& out);
