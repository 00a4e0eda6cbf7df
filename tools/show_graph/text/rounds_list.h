// The rounds of Bellman-Ford's method as a list, round by round.
#pragma once

#include <string>

#include "model/run_model.h"

// rounds_list()
//
// The rounds of `m` as a list: "départ : 0", then per round "tour 1 :" and
// each cost that fell in it ("  3 : ∞ -> 2 (par 1)"), or "tour 4 : aucun
// coût ne baisse"; then an empty line and the legend of rounds_legend() but
// its lines of the table's cells. The vertices as the outputs name them.
// Each line ends with a line end; empty without rounds.
std::string rounds_list(const run_model& m);
