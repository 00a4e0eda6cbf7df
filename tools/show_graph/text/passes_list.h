// The passes of Dijkstra's method as a list, for a graph of any size: the
// run writes it a block of passes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/run_model.h"

// Where the list of the passes of a run stands as it is written a block at a
// time: the view after the last pass written, and what its legend will say.
struct list_place {
  pass_view view;
  bool begun = false;      // the start's line is written
  bool ended = false;      // the legend is written, or the run has no pass
  bool lowered = false;    // a settled vertex's cost fell
  bool minus_one = false;  // a cost of -1 came
  bool ties = false;       // a choice named others as cheap
};

// The place before the list of the passes of `m`: ended where there is no
// pass.
list_place list_start(const run_model& m);

// passes_list_part()
//
// The lines of the list of the passes of `m` from `at`, for up to `passes`
// passes, and `at` moved past them: first the start ("départ : 0"), then per
// pass the vertex expanded, each cost that fell ("  3 : 9 -> 8 (par 1)", "∞"
// for none before, "↓" after the fall of a settled vertex) and the vertex
// chosen, with the others as cheap where the model names them ("  choisi :
// 2 (ou 3)"); after the last pass an empty line and the lines of list_legend().
// Empty once `at` is ended. Each line ends with a line end.
std::string passes_list_part(const run_model& m, list_place& at, std::size_t passes);

// The whole list of the passes of `m`, every part of passes_list_part() in
// one text: for a graph of a table's size, or a test.
std::string passes_list(const run_model& m);

// The lines the list of the passes of `m` takes, but the legend's lines
// beyond its first and last (those of the lowered mark and of -1), which
// only the list's end knows: the count the run tells its progress line.
uint64_t passes_list_lines(const run_model& m);

// The lines of the list but its legend, a text per block from pass 0, the
// start, each line with its line end.
std::vector<std::string> passes_list_blocks(const run_model& m);
