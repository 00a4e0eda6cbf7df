// show_graph's standard output on a terminal, where each line is flushed as
// it comes, against the same run to a file, where the lines go in blocks: the
// same bytes either way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "terminal_reading.h"

namespace {

// The bytes that show_graph with `args` writes on a terminal that passes
// them as they are (no line end turned into a carriage return and a line
// end), its standard error sent to /dev/null.
std::string terminal_output(const std::vector<std::string>& args) {
  termios raw{};
  cfmakeraw(&raw);
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, &raw, nullptr);
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(SHOW_GRAPH_PROGRAM));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(SHOW_GRAPH_PROGRAM, argv.data());
    _exit(127);
  }
  EXPECT_GT(child, 0);
  int status = 0;
  const std::string shown = read_terminal(master, child, status);
  EXPECT_TRUE(WIFEXITED(status)) << status;
  return shown;
}

// The bytes that show_graph with `args` writes to a file.
std::string file_output(const std::vector<std::string>& args) {
  const std::string file = testing::TempDir() + "terminal_output_test.out";
  std::string command = "'" SHOW_GRAPH_PROGRAM "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " > '" + file + "' 2> /dev/null";
  EXPECT_NE(std::system(command.c_str()), -1);
  std::string text;
  if (FILE* const in = std::fopen(file.c_str(), "rb")) {
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) text += static_cast<char>(c);
    std::fclose(in);
  }
  std::remove(file.c_str());
  return text;
}

TEST(TerminalOutput, WritesTheSameBytesToATerminalAndToAFile) {
  const std::string graph = EXAMPLES "/exemple.txt";
  const std::string long_graph = DATA "/chain31.txt";
  const std::vector<std::vector<std::string>> runs = {
      {graph},
      {graph, "2"},
      {"--chemins", graph},
      {"--bellman-ford", "--chemins", graph},
      {"--etapes=liste", long_graph},
      {"--verifier", EXAMPLES "/fautes.txt"},
      {"--noms", EXAMPLES "/villes_noms.txt", "--chemins", EXAMPLES "/villes.txt"},
  };
  for (const std::vector<std::string>& args : runs) {
    std::string named;
    for (const std::string& a : args) named += a + " ";
    SCOPED_TRACE(named);
    const std::string on_file = file_output(args);
    EXPECT_FALSE(on_file.empty());
    EXPECT_EQ(terminal_output(args), on_file);
  }
}

}  // namespace
