// The command line of show_graph.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/graph_format.h"
#include "files/output_guard.h"

// The form of Dijkstra's passes that --etapes asks for.
enum class passes_form {
  none,      // no --etapes
  table,     // the classroom's table, as a list above kMaxTableVertices vertices
  list,      // a list, whatever the size
  csv,       // the table's cells as CSV, alone on standard output
  markdown,  // the table as Markdown, alone on standard output
  latex,     // the table as a LaTeX tabular, alone on standard output
};

// The forms by their names after "--etapes=", the first being that of
// "--etapes" alone; the usage and the refusal of another name list them all.
// A form made to be pasted into a document or a spreadsheet comes alone on
// standard output, without the echo, the matrices and the cost lines.
struct passes_form_name {
  passes_form form;
  const char* name;
  bool alone;
};
inline constexpr passes_form_name kPassesForms[] = {
    {passes_form::table, "tableau", false},    {passes_form::list, "liste", false}, {passes_form::csv, "csv", true},
    {passes_form::markdown, "markdown", true}, {passes_form::latex, "latex", true},
};

// Whether the passes in the form `form` come alone on standard output.
constexpr bool passes_alone(passes_form form) {
  for (const passes_form_name& f : kPassesForms) {
    if (f.form == form) return f.alone;
  }
  return false;
}

// The name of the form `form` after "--etapes=".
constexpr const char* form_name(passes_form form) {
  for (const passes_form_name& f : kPassesForms) {
    if (f.form == form) return f.name;
  }
  return "";
}

// What follows a fault of the command line: where its usage is.
inline constexpr const char* kHelpHint = " (show_graph --help pour l'aide)";

// What the command line asks for, parsed once. An output file is asked for
// when its option is given, even with an empty name.
struct command_line {
  std::string file;
  std::optional<std::string> start;  // as written
  bool paths = false;                // --chemins
  passes_form passes = passes_form::none;
  bool exact = false;  // --bellman-ford: the exact costs in the best path lines
  bool check = false;  // --verifier
  std::optional<std::string> dot, svg, png, html;
  bool tree = false;                    // --arbre: the drawings show the best-path tree alone
  std::optional<std::string> names;     // --noms: the file that names the vertices and may place them
  bool letters = false;                 // --lettres: the vertices named A, B, ... Z, AA, AB...
  bool both_ways = false;               // --non-oriente: each arc of the file a road both ways
  bool exercise = false;                // --exercice: the page of --html asks the passes in turn
  std::optional<graph_format> format;   // --format: the format of `file`, by the ending of its name without
  std::optional<std::string> places;    // --coordonnees: the coordinates file of a DIMACS graph
  std::optional<std::string> exported;  // --exporter: the description file to write the graph read to
  std::optional<std::string> target;    // --vers: the vertex whose cost and path alone are shown, as written
};

// The format of the file that `cl` reads: the one --format names, or the
// one the ending of its name says.
graph_format format_of(const command_line& cl);

// Whether `cl` asks for a drawing in a file of its own (--dot, --svg, --png).
bool draws_files(const command_line& cl);

// What the arguments of main() come to: the options of a run, or what
// the program prints instead of running.
enum class parse_outcome {
  run,      // `options` holds what the run asks for
  usage,    // `text` is the usage, for standard output
  version,  // `text` is the version line, for standard output
  fault,    // `text` is what is wrong, for one line on standard error (status 2)
};
struct parsed_command_line {
  parse_outcome outcome = parse_outcome::run;
  command_line options;
  std::string text;  // the usage or the version line with its line end, or the fault without one
};

// parse_command_line()
//
// Parses the arguments of main() with CLI11: options in any order, "--"
// before a file name that begins with a dash, French texts. Prints nothing:
// returns the options of a run; the usage (-h, --help, wherever they stand)
// or the version (--version); or the fault, followed by the hint to the
// usage, of an unknown option, a missing value, a value given to a flag (an
// empty one included), an option given more than once, a wrong number of
// arguments. Options that do not go together are the plan's to refuse
// (combination_fault()).
parsed_command_line parse_command_line(int argc, char** argv);

// The outputs of `cl`, in the order of its options: --dot, --svg, --png,
// --html, then --exporter's description file and, where the graph may have
// names (a file of another format, or --noms) and names_beside() says so,
// its names file.
std::vector<named_output> outputs_of(const command_line& cl);
