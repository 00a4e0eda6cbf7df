// What a run of show_graph computes and prints, decided once from its
// command line and the graph read.
#pragma once

#include <cstdint>

#include "main.h"
#include "model/run_model.h"
#include "plan/command_line.h"

// Above this many vertices the n x n matrices are neither readable nor cheap
// (two of 2000 x 2000 cells already take 32 MB); the best path costs are
// printed whatever the size.
inline constexpr int32_t kMaxMatrixVertices = 2000;

// The best path lines a run prints.
enum class cost_lines {
  module,  // djikstra() prints them: nothing else needs the best paths
  costs,   // from the model, as djikstra() prints them
  paths,   // each followed by its path (--chemins)
  exact,   // the exact costs (--bellman-ford), with their paths under --chemins
  none,    // the passes alone (CSV, Markdown, LaTeX)
};

// The work the default run gives the exact costs it compares Dijkstra's
// with, in arcs offered per vertex and arc considered: a few suffice on
// most graphs; past it the comparison is left out, and a line says so.
inline constexpr uint64_t kComparisonOffersPerArc = 20;

struct run_plan {
  bool echo = true;               // the vertex count echo
  bool matrices = true;           // both matrices; false above kMaxMatrixVertices or for the passes alone
  bool matrices_skipped = false;  // the matrices are left out for the graph's size, which a line says
  cost_lines lines = cost_lines::module;
  bool model = false;  // the run needs the model of the run
  model_needs needs;
  bool compare = false;                    // Dijkstra's costs are compared with the exact ones, on standard error
  bool unchecked = false;                  // negative values, too many arcs to compare: a line says so
  uint64_t exact_budget = 0;               // the arcs the exact costs may offer: unbounded for --bellman-ford
  passes_form passes = passes_form::none;  // table, list or CSV, resolved for the graph's size
  bool draws = false;                      // a drawing or a page
};

// plan_run()
//
// The plan of a run of `cl` (not --verifier) on the graph `dj` read:
// with a negative value, the default run compares Dijkstra's costs with the
// exact ones up to kMaxComparedArcs arcs considered; the passes come as a
// list above kMaxTableVertices vertices unless a form that comes alone
// (CSV, Markdown, LaTeX) is asked for.
run_plan plan_run(const command_line& cl, const graphe& dj);

// The arcs the best paths consider.
uint64_t considered_arcs(const graphe& dj);
