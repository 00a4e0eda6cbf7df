// Every limit of a run of show_graph, in one place: the plan refuses an
// output or narrows it beyond these, the usage states them, and no renderer
// knows them.
#pragma once

#include <cstddef>
#include <cstdint>

// Above this many vertices a table is no longer read: the passes come as a
// list, and the page gives each vertex's predecessor rather than its path.
inline constexpr int32_t kMaxTableVertices = 30;

// Above this many vertices the passes are not written as CSV, Markdown or
// LaTeX: a table of the square of the vertices, which no spreadsheet nor
// handout holds.
inline constexpr std::size_t kMaxCsvVertices = 2000;

// Above these counts Bellman-Ford's rounds are not shown: each round takes
// every arc and the table a cell a vertex a round, up to n rounds.
inline constexpr int32_t kMaxRoundsVertices = 2000;
inline constexpr uint64_t kMaxRoundsArcs = 20000;

// Above this many vertices the list of the passes does not name the ties of
// each choice: finding them scans every vertex at each pass, n² in all.
inline constexpr int32_t kMaxTiedVertices = 2000;

// Above this many vertices the n x n matrices are neither readable nor cheap
// (two of 2000 x 2000 cells already take 32 MB); the best path costs are
// printed whatever the size.
inline constexpr int32_t kMaxMatrixVertices = 2000;

// Above these counts a drawing of the whole graph is refused: it is no
// longer readable, and Graphviz's layout of it can take minutes.
inline constexpr int32_t kMaxDrawnVertices = 300;
inline constexpr uint64_t kMaxDrawnArcs = 1000;

// Above this many vertices reached a drawing of the best-path tree is
// refused, for the same reasons; a tree lays out far quicker than a graph.
inline constexpr uint64_t kMaxTreeVertices = 2500;

// Above this many vertices there is no exercise: a person fills in a table
// of the passes by hand, and past a table's size there is no table.
inline constexpr int32_t kMaxExerciseVertices = kMaxTableVertices;

// Above this many arcs considered the default run does not compute the exact
// costs to compare them with Dijkstra's: they may cost much more than the
// rest of the run.
inline constexpr uint64_t kMaxComparedArcs = 1'000'000;

// The work the default run gives the exact costs it compares Dijkstra's
// with, in arcs read (offered, or looked at to order the passes) per vertex
// and arc considered: a few suffice on most graphs; past it the comparison
// is left out, and a line says so.
inline constexpr uint64_t kComparisonOffersPerArc = 20;
