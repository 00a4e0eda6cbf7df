#include "hard_graphs.h"

#include <cstddef>
#include <numeric>
#include <random>
#include <utility>

namespace {

// Draws by modulo rather than std::uniform_int_distribution, whose mapping
// differs between standard libraries.
int32_t draw(std::mt19937_64& rng, uint64_t range) { return static_cast<int32_t>(rng() % range); }

// Fisher-Yates with draw(), for the same order everywhere.
template <typename T>
void shuffle(std::vector<T>& items, std::mt19937_64& rng) {
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<std::size_t>(draw(rng, i))]);
}

// chain_and_hubs(), and with `all_feed` chain_feeding_gate().
arc_list chain_hubs_gate(int32_t chain, int32_t hubs, int32_t per_hub, int32_t leaves, bool all_feed, uint64_t seed) {
  std::mt19937_64 rng(seed);
  arc_list g;
  g.n = 1 + chain + 1 + hubs + leaves;
  // number[k]: the vertex number of the k-th vertex in the order chain, gate,
  // hubs, leaves; the start keeps 0.
  std::vector<int32_t> number(static_cast<std::size_t>(g.n - 1));
  std::iota(number.begin(), number.end(), 1);
  shuffle(number, rng);
  const auto at = [&](int64_t k) { return number[static_cast<std::size_t>(k)]; };
  const auto chain_vertex = [&](int32_t i) { return at(i); };
  const int32_t gate = at(chain);
  const auto hub = [&](int32_t i) { return at(int64_t{chain} + 1 + i); };
  const auto leaf = [&](int32_t i) { return at(int64_t{chain} + 1 + hubs + i); };
  for (int32_t i = 0; i < chain; ++i) {
    g.arcs.push_back(arc{0, 0, chain_vertex(i)});
    if (i + 1 < chain) g.arcs.push_back(arc{chain_vertex(i), -1, chain_vertex(i + 1)});
    if (all_feed && i + 1 < chain) g.arcs.push_back(arc{chain_vertex(i), 0, gate});
  }
  if (chain > 0) g.arcs.push_back(arc{chain_vertex(chain - 1), 0, gate});
  for (int32_t h = 0; h < hubs; ++h) {
    g.arcs.push_back(arc{gate, 0, hub(h)});
    for (int32_t k = 0; k < per_hub && leaves > 0; ++k) {
      g.arcs.push_back(arc{hub(h), draw(rng, 1001), leaf(draw(rng, static_cast<uint64_t>(leaves)))});
    }
  }
  shuffle(g.arcs, rng);
  return g;
}

}  // namespace

arc_list chain_and_hubs(int32_t chain, int32_t hubs, int32_t per_hub, int32_t leaves, uint64_t seed) {
  return chain_hubs_gate(chain, hubs, per_hub, leaves, false, seed);
}

arc_list chain_feeding_gate(int32_t chain, int32_t hubs, int32_t per_hub, int32_t leaves, uint64_t seed) {
  return chain_hubs_gate(chain, hubs, per_hub, leaves, true, seed);
}

arc_list chain_gate_leaves(int32_t chain, int32_t leaves) {
  arc_list g;
  g.n = chain + 2 + leaves;
  const int32_t gate = chain + 1;
  // The chain runs from 0 to `chain`, then down to 1: against the order of
  // the vertex numbers, so that rounds in vertex order advance it by one
  // vertex a round.
  const auto chain_vertex = [chain](int32_t i) { return i == 0 ? 0 : chain + 1 - i; };
  for (int32_t i = 0; i <= chain; ++i) {
    if (i < chain) g.arcs.push_back(arc{chain_vertex(i), -1, chain_vertex(i + 1)});
    g.arcs.push_back(arc{chain_vertex(i), 0, gate});
  }
  for (int32_t leaf = gate + 1; leaf < g.n; ++leaf) g.arcs.push_back(arc{gate, 1, leaf});
  return g;
}

arc_list chain_hubs_trap(int32_t chain, int32_t hubs, int32_t per_hub, bool positive, uint64_t seed) {
  std::mt19937_64 rng(seed);
  arc_list g;
  // The start, the chain's chain + 1 vertices, the gate, the hubs, their
  // sinks and the trap's vertex.
  g.n = 1 + (chain + 1) + 1 + hubs + hubs * per_hub + 1;
  std::vector<int32_t> number(static_cast<std::size_t>(g.n - 1));
  std::iota(number.begin(), number.end(), 1);
  shuffle(number, rng);
  const auto at = [&](int64_t k) { return number[static_cast<std::size_t>(k)]; };
  const auto chain_vertex = [&](int32_t i) { return at(i); };
  const int32_t gate = at(int64_t{chain} + 1);
  const auto hub = [&](int32_t h) { return at(int64_t{chain} + 2 + h); };
  const auto sink = [&](int32_t h, int32_t k) { return at(int64_t{chain} + 2 + hubs + int64_t{h} * per_hub + k); };
  const int32_t trap = at(int64_t{g.n} - 2);
  const auto value = [positive](int32_t v) { return positive && v < 0 ? -v : v; };
  g.arcs.push_back(arc{0, 0, chain_vertex(0)});
  for (int32_t i = 0; i < chain; ++i) {
    g.arcs.push_back(arc{chain_vertex(i), value(-2), chain_vertex(i + 1)});
    g.arcs.push_back(arc{chain_vertex(i + 1), 0, gate});
  }
  for (int32_t h = 0; h < hubs; ++h) {
    g.arcs.push_back(arc{gate, 0, hub(h)});
    for (int32_t k = 0; k < per_hub; ++k) g.arcs.push_back(arc{hub(h), draw(rng, 1001), sink(h, k)});
  }
  g.arcs.push_back(arc{0, 1'000'000, trap});
  g.arcs.push_back(arc{trap, value(-2'000'000), chain_vertex(0)});
  shuffle(g.arcs, rng);
  return g;
}

arc_list grid_roads(int32_t side, uint64_t seed) {
  std::mt19937_64 rng(seed);
  arc_list g;
  g.n = side * side;
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      const int32_t v = y * side + x;
      if (x + 1 < side) {
        g.arcs.push_back(arc{v, 1 + draw(rng, 1000), v + 1});
        g.arcs.push_back(arc{v + 1, 1 + draw(rng, 1000), v});
      }
      if (y + 1 < side) {
        g.arcs.push_back(arc{v, 1 + draw(rng, 1000), v + side});
        g.arcs.push_back(arc{v + side, 1 + draw(rng, 1000), v});
      }
    }
  }
  return g;
}

arc_list grid_with_potentials(int32_t side, int32_t spread, uint64_t seed) {
  arc_list g = grid_roads(side, seed);
  std::mt19937_64 rng(seed + 1);
  std::vector<int32_t> p(static_cast<std::size_t>(g.n));
  for (int32_t& v : p) v = draw(rng, static_cast<uint64_t>(spread) + 1);
  for (arc& a : g.arcs) a.val += p[static_cast<std::size_t>(a.initial)] - p[static_cast<std::size_t>(a.term)];
  return g;
}
