// The passes of Dijkstra's method as the table that is filled in by hand in
// class.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/passes_grid.h"

// No limit to the width of a table: one table, whatever its width.
inline constexpr std::size_t kWholeWidth = static_cast<std::size_t>(-1);

// The table of the passes of `m` as it is filled in on the board
// (grid_of_passes()): a row per pass (pass 0 the start alone), a column per
// vertex, each cell the vertex's cost and predecessor after that pass
// ("5 (2)", "∞" where no cost is known yet), "*" in the pass that chooses it,
// blank below, "↓" where a settled vertex's cost falls, then the vertex
// chosen ("aucun" for the last pass); under it the lines of grid_legend().
// The columns are aligned by the columns their cells take on a terminal
// (shown_width()), "∞" being one. A table wider than `width` columns is cut
// into several, each repeating the pass numbers and the vertices expanded,
// and each as wide as `width` at most unless one column alone is wider:
// each takes as many of the vertices' columns as fit, in order, and the
// column of the vertex chosen ends the last one, in the table of the last
// vertex where both fit in one, alone in a table of its own otherwise. The
// lines end with a line end.
std::vector<std::string> passes_table(const run_model& m, std::size_t width = kWholeWidth);

// A table of `grid`'s cells laid out as passes_table() lays out the passes',
// cut at `width` the same way, then an empty line and `legend`: for a table
// of other rows in the same shape (a first column of numbers, a second
// before the vertices').
std::vector<std::string> grid_table(const passes_grid& grid, const std::vector<std::string>& legend,
                                    std::size_t width = kWholeWidth);
