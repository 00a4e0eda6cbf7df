/*
 * Scans the vertices in ascending order for those as cheap as the chosen one.
 */
#include "model/pass_ties.h"

pass_ties tied_choices(const pass_view& view) {
  pass_ties ties;
  if (view.pass == 0 || view.chosen < 0) return ties;
  const int64_t cost = view.vertices[static_cast<std::size_t>(view.chosen)].cost;
  if (cost == -1) return ties;
  for (std::size_t v = 0; v < view.vertices.size(); ++v) {
    const vertex_view& w = view.vertices[v];
    if (static_cast<int32_t>(v) == view.chosen || w.state != vertex_state::atteint || w.cost != cost) continue;
    if (ties.others.size() < kNamedTies) {
      // With ties 2, 4, 6, 8 and 9, others holds 2, 4, 6 and more is 2.
      ties.others.push_back(static_cast<int32_t>(v));
    } else {
      ++ties.more;
    }
  }
  return ties;
}
