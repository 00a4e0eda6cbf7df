#include "model/cost_rounds.h"

#include <algorithm>

namespace {

// The first row: the start alone at 0.
round_row first_row(const cost_rounds& r) {
  round_row row;
  row.cost.assign(r.vertices, 0);
  row.prec.assign(r.vertices, -1);
  row.fell.assign(r.vertices, false);
  if (r.start >= 0 && static_cast<std::size_t>(r.start) < r.vertices) {
    row.prec[static_cast<std::size_t>(r.start)] = r.start;
  }
  return row;
}

// The cycle that the predecessors of `from` in `row` lead round, from its
// lowest-numbered vertex, with the arc that leaves each for the next.
void find_cycle(cost_rounds& r, const round_row& row, const std::vector<int32_t>& arc_of, const graphe& dj,
                int32_t from) {
  int32_t v = from;
  // A walk back of n steps ends on the cycle: a vertex that still falls at
  // row n has no walk of fewer arcs back to the start.
  for (std::size_t step = 0; step < r.vertices && v >= 0; ++step) v = row.prec[static_cast<std::size_t>(v)];
  if (v < 0) return;
  std::vector<int32_t> back{v};
  for (int32_t u = row.prec[static_cast<std::size_t>(v)]; u != v && u >= 0 && back.size() <= r.vertices;
       u = row.prec[static_cast<std::size_t>(u)]) {
    back.push_back(u);
  }
  // Walked back, the cycle runs the other way.
  std::reverse(back.begin(), back.end());
  const auto lowest = std::min_element(back.begin(), back.end());
  std::rotate(back.begin(), lowest, back.end());
  r.cycle = back;
  r.cycle_value = 0;
  for (std::size_t i = 0; i < back.size(); ++i) {
    const int32_t next = back[(i + 1) % back.size()];
    const int32_t arc = arc_of[static_cast<std::size_t>(next)];
    if (arc < 0) {
      r.cycle.clear();
      r.cycle_arcs.clear();
      r.cycle_value = 0;
      return;
    }
    r.cycle_arcs.push_back(arc);
    r.cycle_value += dj.Val[static_cast<std::size_t>(arc)];
  }
}

}  // namespace

cost_rounds cost_rounds_of(const graphe& dj, int32_t start) {
  cost_rounds r;
  r.start = start;
  r.vertices = static_cast<std::size_t>(std::max(dj.nbSommets, 0));
  if (start < 0 || static_cast<std::size_t>(start) >= r.vertices) return r;
  round_row row = first_row(r);
  std::vector<int32_t> arc_of(r.vertices, -1);
  std::vector<std::size_t> arcs;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (arcConsidere(dj, k)) arcs.push_back(k);
  }
  for (std::size_t k = 1; k <= r.vertices; ++k) {
    // The best offer to each vertex from row k - 1 alone.
    std::vector<int64_t> offer(r.vertices, 0);
    std::vector<int32_t> by(r.vertices, -1);
    std::vector<int32_t> through(r.vertices, -1);
    for (const std::size_t a : arcs) {
      const auto u = static_cast<std::size_t>(dj.Initial[a]);
      const auto v = static_cast<std::size_t>(dj.Term[a]);
      if (row.prec[u] < 0) continue;
      const int64_t cost = row.cost[u] + dj.Val[a];
      const bool better = by[v] < 0 || cost < offer[v] || (cost == offer[v] && dj.Initial[a] < by[v]) ||
                          (cost == offer[v] && dj.Initial[a] == by[v] && static_cast<int32_t>(a) < through[v]);
      if (!better) continue;
      offer[v] = cost;
      by[v] = dj.Initial[a];
      through[v] = static_cast<int32_t>(a);
    }
    cost_round round;
    for (std::size_t v = 0; v < r.vertices; ++v) {
      const bool known = row.prec[v] >= 0;
      if (by[v] < 0 || (known && offer[v] >= row.cost[v])) continue;
      round.falls.push_back(round_fall{static_cast<int32_t>(v), by[v], through[v], known, row.cost[v], offer[v]});
    }
    r.rounds.push_back(std::move(round));
    next_row(r, row);
    for (const round_fall& f : r.rounds.back().falls) arc_of[static_cast<std::size_t>(f.sommet)] = f.arc;
    if (r.rounds.back().falls.empty()) {
      r.settled = true;
      return r;
    }
  }
  find_cycle(r, row, arc_of, dj, r.rounds.back().falls.front().sommet);
  return r;
}

round_row row_of(const cost_rounds& r, std::size_t round) {
  round_row row = first_row(r);
  while (row.round < round && next_row(r, row)) {
  }
  return row;
}

bool next_row(const cost_rounds& r, round_row& row) {
  if (row.round >= r.rounds.size()) return false;
  std::fill(row.fell.begin(), row.fell.end(), false);
  for (const round_fall& f : r.rounds[row.round].falls) {
    const auto v = static_cast<std::size_t>(f.sommet);
    row.cost[v] = f.apres;
    row.prec[v] = f.prec;
    row.fell[v] = true;
  }
  row.round += 1;
  return true;
}
