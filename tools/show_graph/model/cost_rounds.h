// Bellman-Ford's method round by round, as a course's table has it: row k
// holds each vertex's best cost by at most k arcs, with its predecessor,
// computed from row k - 1 alone, so that the rows do not depend on the order
// of the file's arcs. The rounds stop at the first row equal to the one
// before; a row n (the vertex count) that still differs shows a cycle of
// negative total, which they name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "main.h"

// A vertex whose cost fell from one row to the next.
struct round_fall {
  int32_t sommet = -1;
  int32_t prec = -1;   // the vertex before it on its walk of at most k arcs
  int32_t arc = -1;    // the arc from `prec` that gives the cost: the first of least value
  bool known = false;  // it had a cost in the row before, `avant`
  int64_t avant = 0;
  int64_t apres = 0;
};

// One row after the first: the falls from the row before, by vertex.
struct cost_round {
  std::vector<round_fall> falls;
};

// The rounds from one start.
struct cost_rounds {
  int32_t start = -1;
  std::size_t vertices = 0;
  // Round k = 1, 2...; the last one has no fall where the costs settled.
  std::vector<cost_round> rounds;
  bool settled = false;             // a row came equal to the one before
  std::vector<int32_t> cycle;       // where row n still differs: a cycle of negative total, from its lowest-numbered
  int64_t cycle_value = 0;          // the total of its arcs
  std::vector<int32_t> cycle_arcs;  // per vertex of `cycle`, the arc that leaves it for the next
};

// cost_rounds_of()
//
// The rounds of Bellman-Ford's method from `start` over the arcs the best
// paths consider (arcConsidere()): row 0 the start alone at 0; row k, for
// each vertex, the least of its cost in row k - 1 and of the costs in row
// k - 1 of each arc's initial vertex plus the arc's value; a vertex whose
// cost falls takes for its predecessor the initial vertex of the arc that
// gives it, the lowest-numbered of equal offers, and for its arc the first
// of least value from there. Up to row n; where row n still differs from
// row n - 1, the predecessors of a vertex that fell in it lead round a cycle
// of negative total, which `cycle` gives. Nothing for a start outside the
// graph. Time: O(rows · (n + m)); memory: the falls.
cost_rounds cost_rounds_of(const graphe& dj, int32_t start);

// A row of the rounds as values: each vertex's cost and predecessor.
struct round_row {
  std::size_t round = 0;
  std::vector<int64_t> cost;
  std::vector<int32_t> prec;  // -1 where it has no cost; the start's own is the start
  std::vector<bool> fell;     // its cost fell in this row
};

// The row `round` of `r`, 0 the start alone; the last past it.
round_row row_of(const cost_rounds& r, std::size_t round);

// Moves `row` to the next row of `r`; false, `row` unchanged, past the last.
bool next_row(const cost_rounds& r, round_row& row);
