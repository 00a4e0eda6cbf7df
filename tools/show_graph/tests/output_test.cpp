#include "console/output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console_capture.h"

namespace {

// The flushes `on_terminal` where standard output is a terminal; none where
// it is not (a file, a pipe, as a test's own output mostly is), whose lines
// wait in the buffer.
std::vector<std::size_t> flushes_here(std::vector<std::size_t> on_terminal) {
  return lines_flushed() ? on_terminal : std::vector<std::size_t>{};
}

TEST(WriteLines, FlushesAfterEveryLineOnATerminalAlone) {
  const captured_output out = capture_cout([] { write_lines("a\nbb\n\n ccc\n"); });
  EXPECT_EQ(out.text, "a\nbb\n\n ccc\n");
  EXPECT_EQ(out.flushes, flushes_here({2, 5, 6, 11}));
  EXPECT_TRUE(capture_cout([] { write_lines(""); }).flushes.empty());
}

// A piece that holds several lines is written and flushed at once.
TEST(WriteEach, FlushesAfterEveryPieceOnATerminalAlone) {
  const captured_output out = capture_cout([] { write_each({"g.txt:2:1: erreur: x\ng.txt:1:1: note: y\n", "1\n"}); });
  EXPECT_EQ(out.text, "g.txt:2:1: erreur: x\ng.txt:1:1: note: y\n1\n");
  EXPECT_EQ(out.flushes, flushes_here({40, 42}));
}

TEST(WriteBlocks, RendersEveryItemOnceInBlocks) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kBlockItems, 2 * kBlockItems + 3}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    std::string expected;
    const captured_output out = capture_cout([&] {
      write_blocks(count, [&](std::size_t first, std::size_t last) {
        blocks.emplace_back(first, last);
        std::string text;
        for (std::size_t i = first; i < last; ++i) text += std::to_string(i) + "\n";
        return text;
      });
    });
    for (std::size_t i = 0; i < count; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(out.text, expected);
    EXPECT_TRUE(lines_flushed() ? flushed_after_every_line(out) : out.flushes.empty());
    std::size_t next = 0;
    for (const auto& [first, last] : blocks) {
      EXPECT_EQ(first, next);
      EXPECT_LE(last - first, kBlockItems);
      EXPECT_LT(first, last);
      next = last;
    }
    EXPECT_EQ(next, count);
    EXPECT_EQ(blocks.size(), (count + kBlockItems - 1) / kBlockItems);
  }
}

}  // namespace
