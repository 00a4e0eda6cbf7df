#include "console_capture.h"

#include <iostream>
#include <utility>

console_buf::int_type console_buf::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    ++bytes;
    if (keep_text_) text += traits_type::to_char_type(c);
  }
  return traits_type::not_eof(c);
}

std::streamsize console_buf::xsputn(const char* s, std::streamsize n) {
  bytes += static_cast<std::uint64_t>(n);
  if (keep_text_) text.append(s, static_cast<std::size_t>(n));
  return n;
}

int console_buf::sync() {
  ++flush_count;
  if (keep_text_) flushes.push_back(text.size());
  return 0;
}

cout_redirect::cout_redirect(std::streambuf* buf) : previous_(std::cout.rdbuf(buf)) {}

cout_redirect::~cout_redirect() { std::cout.rdbuf(previous_); }

captured_output capture_cout(const std::function<void()>& body) {
  console_buf buf(console_buf::keeps::text);
  {
    const cout_redirect into(&buf);
    body();
  }
  return captured_output{std::move(buf.text), std::move(buf.flushes)};
}

bool flushed_after_every_line(const captured_output& out) {
  std::vector<std::size_t> line_ends;
  for (std::size_t i = 0; i < out.text.size(); ++i) {
    if (out.text[i] == '\n') line_ends.push_back(i + 1);
  }
  return line_ends == out.flushes;
}
