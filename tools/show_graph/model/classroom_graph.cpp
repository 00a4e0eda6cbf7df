#include "model/classroom_graph.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/letter_names.h"
#include "model/pass_ties.h"
#include "model/run_model.h"

namespace {

// SplitMix64: a generator of 64-bit numbers whose steps are written out, so
// that a seed draws the same graph everywhere.
uint64_t next_draw(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A number from `low` to `high`, both included.
int32_t drawn(uint64_t& state, int32_t low, int32_t high) {
  return low + static_cast<int32_t>(next_draw(state) % static_cast<uint64_t>(high - low + 1));
}

void add_road(graphe& dj, int32_t from, int32_t value, int32_t to) {
  dj.Initial.push_back(from);
  dj.Val.push_back(value);
  dj.Term.push_back(to);
}

graphe drawn_graph(uint64_t& state) {
  graphe dj;
  dj.nbSommets = drawn(state, 5, 10);
  for (int32_t v = 1; v < dj.nbSommets; ++v) {
    const int32_t from = drawn(state, std::max(0, v - 3), v - 1);
    const int32_t value = drawn(state, 1, 20);
    add_road(dj, from, value, v);
    if (drawn(state, 0, 3) == 0) add_road(dj, v, value, from);
  }
  const int32_t more = drawn(state, dj.nbSommets / 2, dj.nbSommets);
  for (int32_t k = 0; k < more; ++k) {
    const int32_t from = drawn(state, 0, dj.nbSommets - 1);
    const int32_t to = std::min(dj.nbSommets - 1, from + drawn(state, 1, 2));
    if (to != from) add_road(dj, from, drawn(state, 1, 20), to);
  }
  dj.nbArcs = static_cast<int32_t>(dj.Initial.size());
  return dj;
}

}  // namespace

bool shows_the_method(const graphe& dj) {
  if (dj.nbSommets <= 0) return false;
  const run_model m = make_run_model(dj, 0, model_needs{true, false});
  const auto n = static_cast<std::size_t>(dj.nbSommets);
  std::vector<std::size_t> found(n, 0);
  std::vector<bool> known(n, false);
  bool tie = false;
  bool fall = false;
  bool late = false;
  pass_view view = first_pass(m);
  known[0] = true;
  do {
    for (std::size_t v = 0; v < n; ++v) {
      const vertex_view& w = view.vertices[v];
      if (!known[v] && w.cost != -1) {
        known[v] = true;
        found[v] = view.pass;
      }
      if (w.fell && w.state != vertex_state::inconnu && found[v] < view.pass) fall = true;
    }
    if (!tied_choices(view).others.empty()) tie = true;
    if (view.chosen >= 0 && view.pass >= found[static_cast<std::size_t>(view.chosen)] + 3) late = true;
  } while (next_pass(m, view));
  return tie && fall && late;
}

classroom_graph make_classroom_graph(uint64_t seed) {
  classroom_graph made;
  uint64_t state = seed;
  do {
    made.graph = drawn_graph(state);
    ++made.draws;
  } while (!shows_the_method(made.graph) && made.draws < kMaxClassroomDraws);
  made.names = letter_names(static_cast<std::size_t>(made.graph.nbSommets));
  return made;
}
