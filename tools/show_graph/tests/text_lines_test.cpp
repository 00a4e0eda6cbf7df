/*
 * Checks how a stream is cut into lines, whatever ends them and wherever the chunks of kTextChunk
 * bytes fall.
 */
#include "files/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Copies each view into a string before asking for the next line. The line number must match the
// count so far, from 1, and the bytes given must equal the whole text at the end, line ends
// included.
std::vector<std::string> lines_of(const std::string& text) {
  std::istringstream in(text);
  text_lines t = lines_of_stream(in);
  std::vector<std::string> lines;
  std::string_view line;
  while (next_line(t, line)) {
    lines.emplace_back(line);
    EXPECT_EQ(t.number, static_cast<int64_t>(lines.size()));
  }
  EXPECT_EQ(bytes_given(t), text.size());
  return lines;
}

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

// With kTextChunk - 1 letters first, the CR is the last byte of its chunk.
const LinesCase kCases[] = {
    {"nothing", "", {}},
    {"one empty line", "\n", {""}},
    {"LF, CR LF and a lone CR", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
    {"empty lines of each end", "\n\r\n\r\r", {"", "", "", ""}},
    {"a CR LF whose LF opens the next chunk",
     std::string(kTextChunk - 1, 'x') + "\r\ny\n",
     {std::string(kTextChunk - 1, 'x'), "y"}},
    {"a lone CR at the end of a chunk",
     std::string(kTextChunk - 1, 'x') + "\ry",
     {std::string(kTextChunk - 1, 'x'), "y"}},
    {"a line three chunks long",
     "a\n" + std::string(3 * kTextChunk, 'z') + "\nb",
     {"a", std::string(3 * kTextChunk, 'z'), "b"}},
};

TEST(TextLines, EndsLinesAsADescriptionFileDoes) {
  for (const LinesCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_of(c.text), c.lines);
  }
}

// One byte of ten is taken, so 9 are left; measuring must not move the reading position.
TEST(TextLines, MeasuresWhatIsLeftOfAStreamThatSeeks) {
  std::istringstream in("0123456789");
  in.get();
  EXPECT_EQ(bytes_left(in), 9);
  EXPECT_EQ(in.get(), '1');
}

}  // namespace
