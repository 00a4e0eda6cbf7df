// The exact best costs with negative values: meilleursCheminsExacts() on the
// big graph with its values shifted by a potential per vertex (many negative
// values, no negative cycle), beside meilleursChemins() on the same arcs
// without the potentials (BestPaths/meilleursChemins) and Boost.Graph's
// Bellman-Ford (boost_bench.cpp, where it is found). The potentials shift
// every best cost by p(start) - p(vertex) and change no best path, so that
// the check after the loop trusts neither computation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "benchmarks.h"
#include "generate.h"
#include "main.h"
#include "page_modes.h"

namespace {

void exact_costs(benchmark::State& state, graph_size size) {
  use_pages(pages::fresh);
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

}  // namespace

void register_exact_cost_benchmarks() {
  add_benchmark(bench_name("ExactCosts", "ours", kSmall), exact_costs, kSmall, 20);
  add_benchmark(bench_name("ExactCosts", "ours", kBig), exact_costs, kBig, 1, 5);
}
