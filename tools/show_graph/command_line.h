// The command line of show_graph.
#pragma once

#include <optional>
#include <string>

// What the command line asks for. A file option is asked for when its flag
// is set, even with an empty name.
struct command_line {
  std::string file;
  bool start_given = false;
  std::string start;  // as written
  bool paths = false;
  bool steps = false;       // --etapes: the passes, after the usual output
  bool steps_list = false;  // --etapes=liste: as a list whatever the size
  bool exact = false;       // --bellman-ford: the exact costs in the best path lines
  bool check = false;
  bool dot = false;
  std::string dot_file;
  bool svg = false;
  std::string svg_file;
  bool png = false;
  std::string png_file;
  bool tree = false;  // --arbre: the drawings show the best-path tree alone
  bool html = false;  // --html: the page that steps through the passes
  std::string html_file;
};

// Parses the arguments of main() into `out` with CLI11: options in any order,
// "--" before a file name that begins with a dash, French texts. Returns
// nothing when the run goes on; otherwise the exit status, after printing
// what it asked for: 0 after the usage (-h, --help) or the version
// (--version) on standard output, 2 after one line on standard error for an
// unknown option, a missing value, a value given to a flag, an option given
// more than once, a wrong number of arguments or options that do not go
// together (--arbre without a drawing or a page to apply to among them).
std::optional<int> parse_command_line(int argc, char** argv, command_line& out);
