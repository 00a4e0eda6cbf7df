// show_graph's table of the passes on a terminal, through a pseudo-terminal
// of a given width, and through a pipe.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "terminal_reading.h"
#include "text/shown_width.h"

namespace {

// The lines that `program --etapes file` writes on a terminal of `columns`
// columns, without the carriage returns the terminal adds; COLUMNS set to
// `columns_variable` where it is not empty.
std::vector<std::string> terminal_lines(unsigned short columns, const char* columns_variable) {
  winsize size{};
  size.ws_col = columns;
  size.ws_row = 50;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    if (*columns_variable != '\0') setenv("COLUMNS", columns_variable, 1);
    execl(SHOW_GRAPH_PROGRAM, SHOW_GRAPH_PROGRAM, "--etapes", WIDE_TABLE, static_cast<char*>(nullptr));
    _exit(127);
  }
  EXPECT_GT(child, 0);
  int status = 0;
  const std::string shown = read_terminal(master, child, status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::vector<std::string> lines;
  std::string line;
  for (const char c : shown) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::size_t headings(const std::vector<std::string>& lines) {
  std::size_t count = 0;
  for (const std::string& line : lines) count += line.rfind("étape |", 0) == 0 ? 1 : 0;
  return count;
}

TEST(TerminalWidth, CutsTheTableAtTheTerminalsWidth) {
  // The terminal's own width holds over COLUMNS.
  for (const char* variable : {"", "200"}) {
    SCOPED_TRACE(variable);
    const std::vector<std::string> lines = terminal_lines(100, variable);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_LE(shown_width(line), 100U) << line;
    EXPECT_GT(headings(lines), 1U);
  }
  // A narrower terminal cuts the table into more.
  EXPECT_GT(headings(terminal_lines(60, "")), headings(terminal_lines(100, "")));
}

TEST(TerminalWidth, KeepsTheTableWholeThroughAPipe) {
  FILE* const pipe = popen(SHOW_GRAPH_PROGRAM " --etapes " WIDE_TABLE, "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> lines;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(headings(lines), 1U);
  std::size_t widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, shown_width(l));
  EXPECT_GT(widest, 100U);
}

}  // namespace
