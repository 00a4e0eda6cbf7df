/*
 * Checks when the progress line may be drawn and what it leaves on the screen. The line goes to a
 * string stream in place of a terminal, and the clock stands still until a test moves it, so
 * delays are exact and nothing waits. screen_of() replays the bytes written, carriage returns
 * included, so that tests can compare the rows seen in the end rather than the bytes sent. The
 * last test points std::cerr at such a stream, to see a report and the progress line meet on one
 * row.
 */
#include "console/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/output.h"
#include "console/report.h"

namespace {

using std::chrono::milliseconds;
using time_point = std::chrono::steady_clock::time_point;

// What a terminal shows after `bytes`, a row a line, the blanks that end a
// row aside: a carriage return takes the cursor back to the start of its row,
// a line end to the next row, and any other character takes the cell under
// the cursor, one cell for each character of UTF-8.
std::vector<std::string> screen_of(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows(1);
  std::size_t column = 0;
  for (const char c : bytes) {
    std::vector<std::string>& row = rows.back();
    if (c == '\r' || c == '\n') {
      if (c == '\n') rows.emplace_back();
      column = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && column > 0) {
      row[column - 1] += c;
    } else {
      // At the end of a row the cursor adds a cell, elsewhere it takes the one under it: "abc\rX"
      // shows Xbc, so whatever a shorter line fails to cover stays visible.
      if (column == row.size()) row.emplace_back();
      row[column++] = std::string(1, c);
    }
  }
  std::vector<std::string> shown;
  for (const std::vector<std::string>& row : rows) {
    std::string text;
    for (const std::string& cell : row) text += cell;
    text.erase(text.find_last_not_of(' ') + 1);
    shown.push_back(text);
  }
  return shown;
}

// A progress drawn into `out` (none if null), started at the zero of a clock
// that reads `*now`.
progress progress_at(std::ostream* out, const time_point* now) {
  progress p;
  p.out = out;
  // The clock is read through the pointer, so a test moves time by assigning its own variable,
  // which must outlive the progress.
  p.now = [now] { return *now; };
  p.start = time_point();
  return p;
}

TEST(ProgressWanted, ShowsOnlyOnATerminalThatTheResultsDoNotGoTo) {
  struct Case {
    bool error_is_terminal, output_is_terminal, wanted;
  };
  const Case kCases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "standard error a terminal: " << c.error_is_terminal
                                      << ", standard output a terminal: " << c.output_is_terminal);
    EXPECT_EQ(progress_wanted(c.error_is_terminal, c.output_is_terminal), c.wanted);
  }
}

TEST(ProgressDue, WaitsForTheDelayThenRedrawsAStepAFewTimesASecond) {
  struct Case {
    const char* name;
    bool terminal;
    int elapsed_ms;      // since the start
    progress_step last;  // the step drawn last
    int since_drawn_ms;  // since it was drawn
    progress_step asked;
    bool due;
  };
  // The delay is 1000 ms from the start and the interval between draws of one step 250 ms, each
  // tried just below the limit and on it. The interval holds back neither a first draw nor a
  // change of step, even 0 ms after the last.
  const Case kCases[] = {
      {"at the start", true, 0, progress_step::none, 0, progress_step::reading, false},
      {"just before the delay", true, 999, progress_step::none, 0, progress_step::reading, false},
      {"at the delay", true, 1000, progress_step::none, 0, progress_step::reading, true},
      {"without a terminal", false, 60000, progress_step::none, 0, progress_step::reading, false},
      {"the same step, drawn just now", true, 2000, progress_step::reading, 0, progress_step::reading, false},
      {"the same step, drawn just under the interval ago", true, 2000, progress_step::writing, 249,
       progress_step::writing, false},
      {"the same step, drawn the interval ago", true, 2000, progress_step::writing, 250, progress_step::writing, true},
      {"a new step, right after a draw", true, 2000, progress_step::reading, 0, progress_step::computing, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    time_point now = time_point() + milliseconds(c.elapsed_ms);
    progress p = progress_at(c.terminal ? &out : nullptr, &now);
    p.step = c.last;
    p.drawn_at = now - milliseconds(c.since_drawn_ms);
    EXPECT_EQ(progress_due(p, c.asked), c.due);
  }
}

TEST(ProgressShow, DrawsNothingBeforeTheDelayThenOneLineInPlace) {
  std::ostringstream out;
  time_point now;
  progress p = progress_at(&out, &now);
  for (const int ms : {0, 500, 999}) {
    now = time_point() + milliseconds(ms);
    progress_show(p, progress_step::reading, "lecture de g.txt : 0 ko");
  }
  EXPECT_EQ(out.str(), "");
  now = time_point() + milliseconds(1000);
  progress_show(p, progress_step::reading, "lecture de g.txt : 312 Mo sur 600 Mo (52 %)");
  EXPECT_EQ(screen_of(out.str()), std::vector<std::string>{"lecture de g.txt : 312 Mo sur 600 Mo (52 %)"});
  // A shorter line leaves nothing of the longer one.
  progress_show(p, progress_step::computing, "calcul des meilleurs chemins…");
  // The clock still reads 1000 ms: the change of step is what lets this draw through at once.
  EXPECT_EQ(screen_of(out.str()), std::vector<std::string>{"calcul des meilleurs chemins…"});
}

TEST(ProgressDraw, KeepsTheLineOnOneRow) {
  std::ostringstream out;
  time_point now;
  progress p = progress_at(&out, &now);
  // progress_draw() does not ask whether a draw is due, so the line comes at time zero. The line
  // end in the name must become a ?, or the text would spill onto a second row, out of reach of a
  // carriage return.
  progress_draw(p, progress_step::reading, "lecture de a\nb.txt : " + std::string(200, '0'));
  const std::vector<std::string> screen = screen_of(out.str());
  ASSERT_EQ(screen.size(), 1U);
  EXPECT_EQ(screen[0].rfind("lecture de a?b.txt : 000", 0), 0U);
  EXPECT_LE(p.columns, 79U);
}

TEST(ProgressErase, LeavesTheRowBlankAndTheCursorAtItsStart) {
  std::ostringstream out;
  time_point now;
  progress p = progress_at(&out, &now);
  progress_draw(p, progress_step::writing, "écriture des résultats : 4096 lignes sur 1000001 (0 %)");
  progress_draw(p, progress_step::computing, "calcul des meilleurs chemins…");
  // The row must be blanked as well as the cursor taken back, or the word written next would show
  // as « suitel des meilleurs chemins… ».
  progress_erase(p);
  out << "suite";
  EXPECT_EQ(screen_of(out.str()), std::vector<std::string>{"suite"});
  EXPECT_EQ(p.columns, 0U);
}

TEST(ProgressErase, WritesNothingWhenNoLineIsShown) {
  std::ostringstream out;
  time_point now;
  progress p = progress_at(&out, &now);
  progress_erase(p);
  progress_draw(p, progress_step::reading, "lecture de g.txt : 0 ko");
  progress_erase(p);
  const std::string erased = out.str();
  progress_erase(p);
  EXPECT_EQ(out.str(), erased);
}

TEST(Report, ErasesTheProgressLineBeforeItsOwn) {
  std::ostringstream err;
  // The buffer kept here goes back to std::cerr before err is destroyed, and the pointer given to
  // set_report_progress() is cleared before p ends.
  std::streambuf* const console = std::cerr.rdbuf(err.rdbuf());
  time_point now;
  progress p = progress_at(&std::cerr, &now);
  progress_draw(p, progress_step::reading, "lecture de g.txt : 312 Mo sur 600 Mo (52 %)");
  set_report_progress(&p);
  report("matrices non affichées (1000000 sommets, plus de 2000)");
  set_report_progress(nullptr);
  std::cerr.rdbuf(console);
  // The message stands alone on its row, where it would follow the progress text if that were not
  // erased first. The empty second row comes from the message's line end.
  EXPECT_EQ(screen_of(err.str()),
            (std::vector<std::string>{"show_graph : matrices non affichées (1000000 sommets, plus de 2000)", ""}));
}

}  // namespace
