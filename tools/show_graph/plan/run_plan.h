// What a run of show_graph does, decided once: from its command line before
// anything is read (plan_command_line()), then from the graph read
// (plan_graph()), and for its drawings from the best paths found
// (drawing_plan.h). The run carries the plan out and reads nothing else:
// every refusal is the plan's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "main.h"
#include "model/run_model.h"
#include "page/html_page.h"
#include "plan/command_line.h"
#include "plan/start_vertex.h"
#include "text/passes_table.h"

// The best path lines a run prints.
enum class cost_lines {
  module,       // djikstra() prints them: nothing else needs the best paths
  costs,        // from the model, as djikstra() prints them
  paths,        // each followed by its path (--chemins)
  exact,        // the exact costs (--bellman-ford)
  exact_paths,  // the exact costs, each best one followed by its path (--bellman-ford --chemins)
  none,         // the passes alone (CSV, Markdown, LaTeX)
  target,       // the cost and the path of the vertex of --vers alone
};

// The files a run writes; each is asked for when its option is given.
struct run_outputs {
  std::optional<std::string> dot, svg, png;
  std::optional<std::string> page;  // --html
};

// Whether `out` asks for any file.
bool writes_files(const run_outputs& out);

struct run_plan {
  // From the command line.
  std::string file;          // the graph's, "-" for standard input
  bool check_only = false;   // --verifier: the findings and their count, nothing else
  bool start_given = false;  // a start outside the graph is refused only when given
  start_vertex start;        // 0 where none is given
  graph_format format = graph_format::description;
  std::optional<std::string> places;  // the coordinates file of a DIMACS graph, if --coordonnees names one
  std::optional<std::string> names;   // the file of --noms
  bool letters = false;               // --lettres: the vertices named A, B, ... Z, AA, AB...
  bool both_ways = false;             // --non-oriente: the record holds each arc of the file both ways
  bool paths = false;                 // --chemins: each cost line followed by its path
  bool exact = false;                 // --bellman-ford: the exact costs in the cost lines
  bool rounds = false;                // --bellman-ford --etapes: the passes are Bellman-Ford's rounds
  run_outputs outputs;
  std::optional<std::string> exported;  // --exporter: the description file of the graph read
  bool tree = false;                    // the files draw the best-path tree alone
  page_kind page = page_kind::demonstration;
  std::optional<std::string> target;  // --vers, as written

  // From the graph read.
  bool echo = true;           // the vertex count echo
  bool matrices = true;       // both matrices; false for a graph too big or for the passes alone
  std::string matrices_note;  // the line that says the matrices are left out for the graph's size
  cost_lines lines = cost_lines::module;
  bool model = false;  // the run needs the model of the run
  model_needs needs;
  bool compare = false;                     // Dijkstra's costs are compared with the exact ones, on standard error
  std::string unchecked_note;               // the line that says they are not, for the graph's size
  uint64_t exact_budget = 0;                // the arcs the exact costs may offer: unbounded for --bellman-ford
  passes_form passes = passes_form::none;   // as asked, then for the graph's size: a table too wide comes as a list
  std::size_t table_width = kWholeWidth;    // the width the table is cut at: the terminal's, whole elsewhere
  bool name_ties = true;                    // the list names the ties of each choice: not past kMaxTiedVertices
  page_layout layout = page_layout::table;  // the page's
  int32_t target_vertex = -1;               // the vertex of --vers, once find_target() has found it
};

// plan_command_line()
//
// Sets in `plan` what `cl` asks for, before anything is read, and returns
// the line that refuses it, empty if none does: options that do not go
// together (combination_fault()), pictures in a build that cannot draw, an
// output over the input or over a file of another kind (output_refusal()),
// a start that is not an integer.
std::string plan_command_line(const command_line& cl, run_plan& plan);

// plan_graph()
//
// Completes `plan`, made by plan_command_line(), for the graph `dj` read,
// and returns the line that refuses the run, empty if none does: a start
// given outside the graph, best paths too big for the memory the run can
// have, an exercise or a table alone on standard output past its size. With
// a negative value the default run compares Dijkstra's costs with the exact
// ones up to kMaxComparedArcs arcs considered; the passes come as a list
// above kMaxTableVertices vertices unless a form that comes alone (CSV,
// Markdown, LaTeX) is asked for. With --vers, the one line of its vertex and
// its path, with neither the echo nor the matrices, and no comparison with
// the exact costs: a negative value gets the line that says the cost may
// not be the best one.
std::string plan_graph(run_plan& plan, const graphe& dj);

// The arcs the best paths consider.
uint64_t considered_arcs(const graphe& dj);
