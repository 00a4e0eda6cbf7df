// The one place that writes show_graph's standard output, and owns its
// faults: a run whose results were not all written does not end as a
// success. The renderers return what they write; this writes it: on a
// terminal each line written then flushed, as the module writes its own
// lines, for a reader waits for each; to a file or a pipe in blocks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Gives standard output a buffer of 64 KiB where it is not a terminal, so
// that lines reach a file or a pipe in blocks; before anything is written.
void buffer_standard_output();

// Whether standard output is a terminal, where each line is flushed as it is
// written. Elsewhere (a file, a pipe) the lines wait in the buffer and go
// out in blocks.
bool lines_flushed();

// Writes `text` to std::cout in one write, flushed where lines_flushed(): a
// line, or lines that stand together, such as the usage or a finding and its
// notes.
void write_at_once(std::string_view text);

// Writes `text`, whole lines each ending with a line end, to std::cout: where
// lines_flushed(), a line at a time, each in one write followed by a flush;
// elsewhere in one write.
void write_lines(std::string_view text);

// Writes each of `pieces` by write_at_once(), in order.
void write_each(const std::vector<std::string>& pieces);

// The items a block of write_blocks() takes: the text of a few thousand
// lines, a small part of what a run on a large graph holds.
inline constexpr std::size_t kBlockItems = 4096;

// write_blocks()
//
// Writes by write_lines() the text that `text_of(first, last)` renders of
// the items first to last - 1 of `count` items, kBlockItems at a time, so
// that a renderer of a line or two a vertex holds one block's text, never
// the whole run's.
template <typename Render>
void write_blocks(std::size_t count, const Render& text_of) {
  for (std::size_t first = 0; first < count; first += kBlockItems) {
    write_lines(text_of(first, std::min(count, first + kBlockItems)));
  }
}

// The status a run of status `status` ends with: kStatusFailed, said in one
// line, if standard output could not be written whole.
int checked_output(int status);
