// The ties of a choice of Dijkstra's passes, as an exam's key writes them:
// beside the vertex the rule takes, the others that were as cheap.
#pragma once

#include <cstdint>
#include <vector>

#include "model/run_model.h"

// The vertices a choice names beside the one it takes; the others are
// counted.
inline constexpr std::size_t kNamedTies = 3;

// What the choice of a pass could have taken as well as its vertex.
struct pass_ties {
  std::vector<int32_t> others;  // the first kNamedTies, ascending
  uint64_t more = 0;            // the others past them
};

// tied_choices()
//
// The vertices that the choice of the pass `view` shows could have taken as
// well as the one it took: those reached but not settled whose cost equals
// the chosen vertex's, a cost of -1 aside, which djikstra() takes for none.
// None at pass 0, where the start stands alone, nor where no vertex is
// chosen. Time: O(n).
pass_ties tied_choices(const pass_view& view);
