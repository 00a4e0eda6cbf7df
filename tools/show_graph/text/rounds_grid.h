// The rounds of Bellman-Ford's method as the cells of a course's table, in
// the shape of the table of Dijkstra's passes, so that every form of that
// table (text, CSV, Markdown, LaTeX) lays them out: a row per round, the
// round's number, the vertices whose cost fell in it, then a cell per
// vertex with its cost and predecessor, marked where it fell.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/passes_grid.h"

// grid_of_rounds()
//
// The table of the rounds of `m` (its `rounds`): the heading "tour",
// "baissent" and each vertex's label; then a row per round from round 0,
// the start alone: its number, the vertices whose cost fell ("1, 3"; empty
// in round 0, "aucun" in a round equal to the one before), and a cell per
// vertex, "∞" without a cost, "5 (2)" for cost 5 from vertex 2 (the start's
// "0" alone while it is its own predecessor), "↓" after a cost that fell in
// this round. Empty where there are no rounds.
passes_grid grid_of_rounds(const run_model& m);

// The heading of that table, and its row for the row `row` of the rounds
// `r`: what grid_of_rounds() holds, a row at a time.
std::vector<std::string> rounds_heading(const run_model& m);
std::vector<grid_cell> rounds_row(const cost_rounds& r, const round_row& row);

// The legend of the table of the rounds of `m`, each line at most 80
// characters: what "∞" and the cells say, what a round computes, the mark of
// a fall, and how the rounds ended: settled at a round equal to the one
// before, or still falling at round n, with the cycle of negative total
// found. Empty without rounds.
std::vector<std::string> rounds_legend(const run_model& m);

// The table of the rounds of `m` as CSV, the records of grid_csv() made a
// row at a time, without the whole table.
std::vector<std::string> rounds_csv(const run_model& m);

// The line that names the cycle of negative total the rounds of `m` found,
// "cycle négatif : 1 -> 2 -> 1, de valeur -4", its vertices as the outputs
// name them; empty without one.
std::string rounds_cycle_line(const run_model& m);
