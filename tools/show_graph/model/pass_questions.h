// What a pass of Dijkstra's method asks of a person who does it by hand,
// with what answers it: the costs that fall when its vertex is expanded,
// what the arcs from that vertex offered the others, and the vertex chosen
// among the candidates. The exercise page checks answers against these
// values and says why one is wrong; it works nothing out itself.
#pragma once

#include <cstdint>
#include <vector>

#include "main.h"
#include "model/run_model.h"

// What expanding the vertex of a pass offers a vertex that one of its arcs
// reaches.
struct pass_offer {
  int32_t sommet = -1;
  int64_t before = -1;   // its cost before the pass, -1 for none
  int64_t value = 0;     // the least value of the arcs from the vertex expanded to it
  int64_t through = -1;  // the cost of the vertex expanded before the pass, plus `value`
  bool falls = false;    // its cost fell in the pass, as deroulement() recorded it
  int64_t after = -1;    // its cost after the pass
};

// One pass from pass 1: the vertex expanded and its cost before the pass,
// the offers in ascending order of their vertices, the candidates of the
// choice (the vertices with a cost and not settled after the expansion,
// ascending, with their costs) and the vertex chosen, -1 for none.
struct pass_question {
  int32_t expanded = -1;
  int64_t expanded_cost = -1;
  std::vector<pass_offer> offers;
  std::vector<int32_t> candidates;
  std::vector<int64_t> candidate_costs;
  int32_t chosen = -1;
};

// pass_questions()
//
// The questions of every pass of `m` after pass 0, the run of its graph with
// its passes. Time: O(m) to sort the arcs by their first vertex, then the arcs
// of each vertex expanded and O(n) per pass.
std::vector<pass_question> pass_questions(const run_model& m);
