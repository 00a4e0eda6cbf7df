// The exact best costs with negative values: meilleursCheminsExacts() on the
// big graph with its values shifted by a potential per vertex (many negative
// values, no negative cycle), beside meilleursChemins() on the same arcs
// without the potentials (BestPaths/meilleursChemins) and Boost.Graph's
// Bellman-Ford (boost_bench.cpp, where it is found). The potentials shift
// every best cost by p(start) - p(vertex) and change no best path, so that
// the check after the loop trusts neither computation. Beside them, what
// offering each arc once costs on these arcs with fresh pages.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "benchmarks.h"
#include "generate.h"
#include "main.h"
#include "out_arcs.h"
#include "page_modes.h"

namespace {

void exact_costs_with(benchmark::State& state, graph_size size, pages memory) {
  use_pages(memory);
  const graphe dj = make_graph(size.vertices, cached_potential_arcs(size.vertices, size.arcs, kPotentialSpread));
  cheminsExacts r;
  for ([[maybe_unused]] auto _ : state) {
    r = meilleursCheminsExacts(dj, 0);
    benchmark::DoNotOptimize(r.sommets.data());
  }
  const parcours plain = meilleursChemins(make_graph(size.vertices, cached_arcs(size.vertices, size.arcs)), 0);
  const std::vector<int32_t>& p = cached_potentials(size.vertices, kPotentialSpread);
  bool same = r.cycleNegatif.empty() && r.sommets.size() == plain.chemin.size();
  for (std::size_t v = 0; same && v < r.sommets.size(); ++v) {
    const coutExact& c = r.sommets[v];
    const int64_t w = plain.chemin[v].cout;
    same = c.borne == (w != -1) && c.atteint == c.borne && (w == -1 || c.cout == w + p[0] - p[v]);
  }
  if (!same) state.SkipWithError("meilleursCheminsExacts and meilleursChemins find different best paths");
}
void exact_costs(benchmark::State& state, graph_size size) { exact_costs_with(state, size, pages::fresh); }
void exact_costs_reused(benchmark::State& state, graph_size size) { exact_costs_with(state, size, pages::reused); }

// What a method that offers each arc once does, on fresh pages as the exact
// costs run: the arcs grouped by initial vertex and a result of one
// coutExact a vertex made as they make them, and one offer of every arc,
// each end's cost read and perhaps lowered, its vertices taken in random order (as Dijkstra's
// passes take them, which need values of 0 or more) or in vertex order, as
// one of Bellman-Ford's rounds does, the least that reading every arc costs.
// The exact costs' rounds offer an arc again each time its initial vertex's
// cost falls.
void exact_costs_floor(benchmark::State& state, graph_size size, bool random_order) {
  use_pages(pages::fresh);
  const graphe dj = make_graph(size.vertices, cached_potential_arcs(size.vertices, size.arcs, kPotentialSpread));
  const auto n = static_cast<std::size_t>(size.vertices);
  std::vector<int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::mt19937_64 rng(0x6772617068650007);
  if (random_order) {
    for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[static_cast<std::size_t>(rng() % i)]);
  }
  std::vector<int64_t> start(n);
  for (int64_t& c : start) c = static_cast<int64_t>(rng() % 2'000'000) - 1'000'000;
  for ([[maybe_unused]] auto _ : state) {
    const graphe_internal::out_arcs g = graphe_internal::group_arcs_by_initial(dj, n);
    std::vector<coutExact> out(n, coutExact{});
    for (std::size_t v = 0; v < n; ++v) out[v].cout = start[v];
    for (const int32_t v : order) {
      const auto from = static_cast<std::size_t>(v);
      const int64_t base = out[from].cout;
      for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
        coutExact& to = out[static_cast<std::size_t>(g.arcs[k].term)];
        const int64_t tmp = base + g.arcs[k].val;
        if (tmp < to.cout) {
          to.cout = tmp;
          to.prec = v;
        }
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
}
void exact_costs_random_order(benchmark::State& state, graph_size size) { exact_costs_floor(state, size, true); }
void exact_costs_vertex_order(benchmark::State& state, graph_size size) { exact_costs_floor(state, size, false); }

}  // namespace

void register_exact_cost_benchmarks() {
  add_benchmark(bench_name("ExactCosts", "ours", kSmall), exact_costs, kSmall, 20);
  add_benchmark(bench_name("ExactCosts", "floor", kSmall), exact_costs_random_order, kSmall, 20);
  add_benchmark(bench_name("ExactCosts", "sweep", kSmall), exact_costs_vertex_order, kSmall, 20);
  add_benchmark(bench_name("ExactCosts", "ours", kBig), exact_costs, kBig, 1, 5);
  add_benchmark(bench_name("ExactCosts", "floor", kBig), exact_costs_random_order, kBig, 1, 5);
  add_benchmark(bench_name("ExactCosts", "sweep", kBig), exact_costs_vertex_order, kBig, 1, 5);
  add_benchmark(bench_name("ExactCostsReused", "ours", kBig), exact_costs_reused, kBig, 1, 5);
}
