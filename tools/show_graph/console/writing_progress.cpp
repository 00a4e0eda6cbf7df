#include "console/writing_progress.h"

#include <algorithm>

#include "console/progress_text.h"

counted_output::int_type counted_output::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const int_type put = to.sputc(traits_type::to_char_type(c));
  if (traits_type::eq_int_type(put, c) && traits_type::to_char_type(c) == '\n') counted(1);
  return put;
}

std::streamsize counted_output::xsputn(const char* s, std::streamsize n) {
  const std::streamsize put = to.sputn(s, n);
  counted(static_cast<std::uint64_t>(std::count(s, s + put, '\n')));
  return put;
}

int counted_output::sync() { return to.pubsync(); }

void counted_output::counted(std::uint64_t line_ends) {
  lines += line_ends;
  if (lines < next_check) return;
  next_check = lines + kLinesPerCheck;
  if (progress_due(shown, progress_step::writing)) {
    progress_draw(shown, progress_step::writing, writing_text(lines, expected));
  }
}
