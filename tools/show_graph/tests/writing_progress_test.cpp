/*
 * Drives counted_output, a stream buffer that passes its bytes to another one and counts the
 * lines, through std::ostream. The tests check that the sink gets the same bytes and flushes, that
 * a progress line appears once enough lines have passed, and that a refusal by the sink reaches
 * the stream and leaves the count alone.
 */
#include "console/writing_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>

#include "console_capture.h"

namespace {

using std::chrono::seconds;
using time_point = std::chrono::steady_clock::time_point;

TEST(CountedOutput, PassesEveryByteAndFlushAndCountsTheLines) {
  console_buf sink(console_buf::keeps::text);
  progress none;
  counted_output counted(sink, none);
  std::ostream out(&counted);
  out << " Nombre de sommet : 2\n" << std::flush;
  out.put('\n');
  out << "sans fin de ligne";
  out.flush();
  EXPECT_TRUE(out.good());
  EXPECT_EQ(sink.text, " Nombre de sommet : 2\n\nsans fin de ligne");
  // The bytes received at each flush: 22 for the first line, then 1 and 17 more. The last text has
  // no line end, so two lines are counted.
  EXPECT_EQ(sink.flushes, (std::vector<std::size_t>{22, 40}));
  EXPECT_EQ(counted.lines, 2U);
}

TEST(CountedOutput, ShowsTheLinesWrittenEveryFewThousandLines) {
  console_buf sink(console_buf::keeps::counts);
  std::ostringstream line;
  time_point now;
  progress p;
  p.out = &line;
  // Each reading of this clock moves it on by a second, so the test never waits.
  p.now = [&now] { return now += seconds(1); };
  counted_output counted(sink, p);
  counted.expected = 5000;
  std::ostream out(&counted);
  for (std::uint64_t i = 1; i < counted_output::kLinesPerCheck; ++i) out << " Meilleurs chemin : 1 = 2\n";
  EXPECT_EQ(line.str(), "");
  out << " Meilleurs chemin : 1 = 2\n";
  // 4096 * 100 / 5000 is 81.92, shown without its fraction.
  EXPECT_EQ(line.str(), "\récriture des résultats : 4096 lignes sur 5000 (81 %)");
}

// Refuses every byte and every flush, as a full disk does.
struct refusing_buf : std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  int sync() override { return -1; }
};

TEST(CountedOutput, FailsAsItsSinkFails) {
  refusing_buf sink;
  progress none;
  counted_output counted(sink, none);
  // A new stream for each operation, since badbit stays set and would hide whether the next one
  // failed.
  std::ostream written(&counted);
  written << "perdu\n";
  EXPECT_TRUE(written.bad());
  std::ostream put(&counted);
  put.put('\n');
  EXPECT_TRUE(put.bad());
  std::ostream flushed(&counted);
  flushed.flush();
  EXPECT_TRUE(flushed.bad());
  EXPECT_EQ(counted.lines, 0U);
}

}  // namespace
