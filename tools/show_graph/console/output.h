// The one place that writes show_graph's standard output, and owns its
// faults: a run whose results were not all written does not end as a
// success. The renderers return what they write; this writes it, each line
// written then flushed, as the module writes its own lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Writes `text` to std::cout in one write and flushes it: a line, or lines
// that stand together, such as the usage or a finding and its notes.
void write_at_once(std::string_view text);

// Writes `text`, whole lines each ending with a line end, to std::cout a
// line at a time, each in one write followed by a flush.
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
