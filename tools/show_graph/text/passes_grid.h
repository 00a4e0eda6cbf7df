// The cells of the table of Dijkstra's passes as it is filled in on the
// board in class, as values: every form of the table (text, CSV, Markdown,
// LaTeX, the page's) lays out these cells and no other.
//
// On the board a vertex's column is left blank below the row where it is
// chosen, so that the order in which the vertices are settled reads as a
// staircase; the chosen vertex's cell is marked; the start's cell has no
// predecessor of its own. A settled vertex whose cost still falls (through a
// negative value) comes back in the row of its fall, with its own mark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/run_model.h"

// What a cell says of its vertex beside its text.
enum class cell_mark : unsigned char {
  none,     // a cost not settled, "∞", or a column before or after the vertices'
  chosen,   // the vertex chosen at the end of this pass, its cost settled: kChosenMark
  lowered,  // a vertex settled before whose cost falls in this pass: kLoweredMark
  blank,    // a vertex settled in an earlier pass: an empty cell
};

inline constexpr const char* kNoCostText = "∞";
inline constexpr const char* kChosenMark = "*";
inline constexpr const char* kLoweredMark = "↓";

// One cell: its text, with its mark at the end, and whether it shows a
// settled vertex (chosen, lowered or blank).
struct grid_cell {
  std::string text;
  bool settled = false;
  cell_mark mark = cell_mark::none;
};

// A cost as the passes show it: its number once some cost reached the
// vertex (-1 included, as djikstra() prints it), "∞" before.
std::string cost_text(int64_t cost, bool known);

// A vertex chosen as the passes show it: "aucun" for none; by its number,
// or as vertex_label() names it in `m`.
std::string chosen_text(int32_t v);
std::string chosen_text(const run_model& m, int32_t v);

// The vertex chosen, `chosen`, with the others as cheap (`others`, and
// `more` past them) as an exam's key writes a tie: "2 (ou 3)", "2 (ou 3, 4,
// 5 et 2 autres)"; `chosen` alone where none is.
std::string with_ties(const std::string& chosen, const std::vector<std::string>& others, uint64_t more);

// The columns before the vertices' (the pass, the vertex expanded) and
// after them (the vertex chosen).
inline constexpr std::size_t kGridColumnsBefore = 2;
inline constexpr std::size_t kGridColumnsAfter = 1;

// The heading of the table of `m`: "étape", "développé", each vertex as
// vertex_label() names it (its number, or its name and number), "choisi".
std::vector<std::string> grid_heading(const run_model& m);

// The row of the table of `m` for the pass `view` shows: the pass number,
// the vertex expanded (empty at pass 0), a cell per vertex, then the vertex
// chosen ("aucun" once none is left), these two as vertex_label() names
// them, with the others as cheap beside the one chosen (tied_choices(),
// with_ties()). A vertex's cell holds its cost and predecessor, which it
// names, as the others as cheap, as its column's heading does ("5 (2)",
// "5 (C)" with letters) or by the number the heading gives beside a name;
// the start's "0", its own; "∞" where no cost is
// known yet, "*" after it in the pass that chooses it, "↓" after it in a pass
// where its cost falls though it is settled, and nothing in the other
// passes after it was settled.
std::vector<grid_cell> grid_row(const run_model& m, const pass_view& view);

// The table of `m`: its heading, then a row per pass from pass 0; empty
// where there is no pass. Takes a row per pass and a cell per vertex each:
// meant for tables that are read, not for large graphs.
struct passes_grid {
  std::vector<std::string> heading;
  std::vector<std::vector<grid_cell>> rows;
  bool no_cost = false;    // some cell shows "∞"
  bool lowered = false;    // some cell is marked lowered
  bool minus_one = false;  // some cell shows a cost of -1
  bool ties = false;       // some choice names others as cheap
  // With names or letters, the legend's reading of a cell from the start
  // ("5 (0) : coût 5, venu de Marseille (0)"); empty without.
  std::string example;
};
passes_grid grid_of_passes(const run_model& m);

// grid_legend()
//
// The lines that say what the cells of `grid` mean, without line ends, each
// at most 80 characters: "∞" where a cell shows it, the cost and its
// predecessor, the chosen mark and the blank cells, the lowered mark and the
// cost of -1 where a cell shows them, and the rule of equal costs, with
// how a tie is written where a choice names one. Empty for an empty grid.
std::vector<std::string> grid_legend(const passes_grid& grid);

// The legend lines of the list of the passes: "∞", the lowered mark and the
// cost of -1 as grid_legend() says them, and the rule of equal costs, with
// how a tie is written where `ties`.
std::vector<std::string> list_legend(bool lowered, bool minus_one, bool ties);
