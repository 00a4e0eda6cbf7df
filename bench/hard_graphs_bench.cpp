// Best paths against this machine's floor, with fresh pages and with memory
// reused, and the exact costs on graphs that are hard for plain rounds:
// - Pages: djikstra() on the big random graph, each call given fresh pages
//   as a program's single call is, or the memory an earlier call freed
//   (Boost.Graph beside it in boost_bench.cpp), with the page faults a call;
// - Floor: the passes alone (grouping and Dijkstra's passes, no printing,
//   memory reused) beside what any such method does at least on the same
//   graph: a counting sort of the arcs by initial vertex, and one expansion
//   of every vertex in random order;
// - Grid: djikstra() on a grid of roads;
// - ChainHubs: meilleursCheminsExacts() on the chain feeding a gate and many
//   hubs, beside meilleursChemins() on the same arcs; ChainFeed, ChainLeaves
//   and ChainTrap the same on the other chains feeding a gate, ChainTrap also
//   beside meilleursChemins() on the same arcs with positive values;
// - NegativeGrid: meilleursCheminsExacts() on the grid with potentials
//   (Boost.Graph's Bellman-Ford beside it in boost_bench.cpp).

#include "hard_graphs_bench.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks.h"
#include "console_capture.h"
#include "exact_costs.h"
#include "generate.h"
#include "main.h"
#include "page_modes.h"
#include "passes.h"
#include "rusage.h"

const arc_list& cached_grid(const graph_size& size) {
  static std::map<int32_t, arc_list> cache;
  auto found = cache.find(size.vertices);
  if (found == cache.end()) {
    const auto side = static_cast<int32_t>(std::lround(std::sqrt(size.vertices)));
    found = cache.emplace(size.vertices, grid_roads(side, 0x6772617068650003)).first;
  }
  return found->second;
}

const arc_list& cached_negative_grid(const graph_size& size) {
  static std::map<int32_t, arc_list> cache;
  auto found = cache.find(size.vertices);
  if (found == cache.end()) {
    const auto side = static_cast<int32_t>(std::lround(std::sqrt(size.vertices)));
    found = cache.emplace(size.vertices, grid_with_potentials(side, kPotentialSpread, 0x6772617068650004)).first;
  }
  return found->second;
}

const arc_list& cached_chain_and_hubs(const graph_size& size) {
  static std::map<int32_t, arc_list> cache;
  auto found = cache.find(size.vertices);
  if (found == cache.end()) {
    const bool big = size.vertices == kChainBig.vertices;
    found = cache
                .emplace(size.vertices, big ? chain_and_hubs(20'000, 361, 2'000, 100'000, 0x6772617068650005)
                                            : chain_and_hubs(2'000, 36, 200, 10'000, 0x6772617068650005))
                .first;
  }
  return found->second;
}

const arc_list& cached_chain_feeding_gate(const graph_size& size) {
  static std::map<int32_t, arc_list> cache;
  auto found = cache.find(size.vertices);
  if (found == cache.end()) {
    const bool big = size.vertices == kFeedBig.vertices;
    found = cache
                .emplace(size.vertices, big ? chain_feeding_gate(20'000, 361, 2'000, 100'000, 0x6772617068650008)
                                            : chain_feeding_gate(2'000, 36, 200, 10'000, 0x6772617068650008))
                .first;
  }
  return found->second;
}

const arc_list& cached_chain_gate_leaves(const graph_size& size) {
  static std::map<int32_t, arc_list> cache;
  auto found = cache.find(size.vertices);
  if (found == cache.end()) {
    const bool big = size.vertices == kLeavesBig.vertices;
    found =
        cache.emplace(size.vertices, big ? chain_gate_leaves(30'000, 30'000) : chain_gate_leaves(3'000, 3'000)).first;
  }
  return found->second;
}

const arc_list& cached_chain_hubs_trap(const graph_size& size, bool positive) {
  static std::map<std::pair<int32_t, bool>, arc_list> cache;
  const std::pair<int32_t, bool> key{size.vertices, positive};
  auto found = cache.find(key);
  if (found == cache.end()) {
    const bool big = size.vertices == kTrapBig.vertices;
    found = cache
                .emplace(key, big ? chain_hubs_trap(200'000, 600, 600, positive, 0x6772617068650009)
                                  : chain_hubs_trap(20'000, 60, 60, positive, 0x6772617068650009))
                .first;
  }
  return found->second;
}

namespace {

void count_faults(benchmark::State& state, double faults_before) {
  state.counters["page_faults"] =
      benchmark::Counter(minor_page_faults() - faults_before, benchmark::Counter::kAvgIterations);
}

}  // namespace

void djikstra_with(benchmark::State& state, int32_t n, const std::vector<arc>& arcs, pages p) {
  graphe dj = make_graph(n, arcs);
  console_buf console(console_buf::keeps::counts);
  bool ok = true;
  use_pages(p);
  const double faults_before = minor_page_faults();
  {
    const cout_redirect quiet(&console);
    for ([[maybe_unused]] auto _ : state) {
      ok = djikstra(dj, 0) && ok;
      benchmark::DoNotOptimize(dj.CC);
    }
  }
  count_faults(state, faults_before);
  use_pages(pages::reused);
  liberer(dj);
  ok = ok && console.flush_count == static_cast<uint64_t>(state.iterations()) * static_cast<uint64_t>(n);
  if (!ok) state.SkipWithError("djikstra did not print one line per vertex");
}

namespace {

void djikstra_fresh(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs), pages::fresh);
}
void djikstra_reused(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs), pages::reused);
}
void grid_fresh(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_grid(size).arcs, pages::fresh);
}
void grid_reused(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_grid(size).arcs, pages::reused);
}

// The passes djikstra() makes, grouping included, without the printing, and
// with memory reused: the costs alone into arrays made before.
void passes_alone(benchmark::State& state, graph_size size) {
  use_pages(pages::reused);
  const graphe dj = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  const auto n = static_cast<std::size_t>(size.vertices);
  std::vector<graphe_internal::cost_only> chemin(n);
  const std::unique_ptr<bool[]> CC(new bool[n]);
  graphe_internal::no_record none;
  int64_t reached = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::fill(chemin.begin(), chemin.end(), graphe_internal::cost_only{-1});
    std::fill_n(CC.get(), n, false);
    graphe_internal::settle_best_paths(dj, n, 0, chemin, CC.get(), graphe_internal::predecessors::unused, none);
    benchmark::DoNotOptimize(chemin.data());
  }
  for (const graphe_internal::cost_only& c : chemin) reached += c.cout != -1 ? 1 : 0;
  if (reached == 0) state.SkipWithError("the passes reached nothing");
}

// The arcs by initial vertex as a counting sort puts them, into arrays made
// before: what grouping does at least.
void floor_sort(benchmark::State& state, graph_size size) {
  const std::vector<arc>& arcs = cached_arcs(size.vertices, size.arcs);
  const auto n = static_cast<std::size_t>(size.vertices);
  std::vector<uint32_t> first(n + 1);
  std::vector<int32_t> term(arcs.size());
  std::vector<int32_t> val(arcs.size());
  const graphe dj = make_graph(size.vertices, arcs);
  for ([[maybe_unused]] auto _ : state) {
    std::fill(first.begin(), first.end(), 0);
    for (std::size_t k = 0; k < arcs.size(); ++k) ++first[static_cast<std::size_t>(dj.Initial[k]) + 1];
    for (std::size_t v = 1; v <= n; ++v) first[v] += first[v - 1];
    for (std::size_t k = 0; k < arcs.size(); ++k) {
      const uint32_t at = first[static_cast<std::size_t>(dj.Initial[k])]++;
      term[at] = dj.Term[k];
      val[at] = dj.Val[k];
    }
    benchmark::DoNotOptimize(term.data());
    benchmark::DoNotOptimize(val.data());
  }
  if (first[n - 1] != arcs.size()) state.SkipWithError("the counting sort lost arcs");
}

// One expansion of every vertex, in random order, over the grouped arcs:
// each arc read once, each target's cost read and perhaps lowered, as
// Dijkstra's passes do at least, their order being no better than random
// for the memory.
void floor_expand(benchmark::State& state, graph_size size) {
  const graphe dj = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  const auto n = static_cast<std::size_t>(size.vertices);
  const graphe_internal::out_arcs g = graphe_internal::group_arcs_by_initial(dj, n);
  std::vector<int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::mt19937_64 rng(0x6772617068650006);
  for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[static_cast<std::size_t>(rng() % i)]);
  std::vector<int64_t> start(n);
  for (std::size_t v = 0; v < n; ++v) start[v] = static_cast<int64_t>(rng() % 1'000'000);
  std::vector<int64_t> cost(n);
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    cost = start;
    state.ResumeTiming();
    for (const int32_t v : order) {
      const auto from = static_cast<std::size_t>(v);
      const int64_t base = cost[from];
      for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
        int64_t& to = cost[static_cast<std::size_t>(g.arcs[k].term)];
        const int64_t tmp = base + g.arcs[k].val;
        if (tmp < to) to = tmp;
      }
    }
    benchmark::DoNotOptimize(cost.data());
  }
}

// The exact costs on `arcs`, checked after the loop against the rounds with
// the passes in topological order alone: the same costs, and no cycle.
void exact_on(benchmark::State& state, int32_t n, const std::vector<arc>& arcs) {
  use_pages(pages::reused);
  const graphe dj = make_graph(n, arcs);
  cheminsExacts r;
  for ([[maybe_unused]] auto _ : state) {
    r = meilleursCheminsExacts(dj, 0);
    benchmark::DoNotOptimize(r.sommets.data());
  }
  const cheminsExacts check = graphe_internal::exact_costs(dj, 0, 0);
  bool same = r.cycleNegatif.empty() && check.cycleNegatif.empty() && r.sommets.size() == check.sommets.size();
  for (std::size_t v = 0; same && v < r.sommets.size(); ++v) {
    same = r.sommets[v].borne == check.sommets[v].borne && r.sommets[v].cout == check.sommets[v].cout;
  }
  if (!same) state.SkipWithError("the two methods of meilleursCheminsExacts find different costs");
}

// meilleursChemins() on `arcs` between `n` vertices, memory reused.
void meilleurs_chemins_on(benchmark::State& state, int32_t n, const std::vector<arc>& arcs) {
  use_pages(pages::reused);
  const graphe dj = make_graph(n, arcs);
  parcours p;
  for ([[maybe_unused]] auto _ : state) {
    p = meilleursChemins(dj, 0);
    benchmark::DoNotOptimize(p.chemin.data());
  }
  if (!p.enterInGraph) state.SkipWithError("meilleursChemins did not start");
}

void chain_exact(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_and_hubs(size);
  exact_on(state, g.n, g.arcs);
}
void chain_meilleurs_chemins(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_and_hubs(size);
  meilleurs_chemins_on(state, g.n, g.arcs);
}
void feed_exact(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_feeding_gate(size);
  exact_on(state, g.n, g.arcs);
}
void feed_meilleurs_chemins(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_feeding_gate(size);
  meilleurs_chemins_on(state, g.n, g.arcs);
}
void leaves_exact(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_gate_leaves(size);
  exact_on(state, g.n, g.arcs);
}
void leaves_meilleurs_chemins(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_gate_leaves(size);
  meilleurs_chemins_on(state, g.n, g.arcs);
}
void trap_exact(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_hubs_trap(size, false);
  exact_on(state, g.n, g.arcs);
}
void trap_meilleurs_chemins(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_hubs_trap(size, false);
  meilleurs_chemins_on(state, g.n, g.arcs);
}
void trap_positive(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_chain_hubs_trap(size, true);
  meilleurs_chemins_on(state, g.n, g.arcs);
}

void negative_grid_exact(benchmark::State& state, graph_size size) {
  const arc_list& g = cached_negative_grid(size);
  exact_on(state, g.n, g.arcs);
}

}  // namespace

void register_hard_graph_benchmarks() {
  // Medians of five single calls at the big sizes.
  const auto repetitions = [](const graph_size& size) { return size.label[0] == 'B' ? 5 : 1; };
  for (const graph_size& size : {kSmall, kBig}) {
    add_benchmark(bench_name("Fresh", "djikstra", size), djikstra_fresh, size, 1, repetitions(size));
    add_benchmark(bench_name("Reused", "djikstra", size), djikstra_reused, size, 1, repetitions(size));
    add_benchmark(bench_name("Floor", "passes", size), passes_alone, size, 1, repetitions(size));
    add_benchmark(bench_name("Floor", "sort", size), floor_sort, size, 1, repetitions(size));
    add_benchmark(bench_name("Floor", "expand", size), floor_expand, size, 1, repetitions(size));
  }
  for (const graph_size& size : {kGridSmall, kGridBig}) {
    add_benchmark(bench_name("GridFresh", "djikstra", size), grid_fresh, size, 1, repetitions(size));
    add_benchmark(bench_name("GridReused", "djikstra", size), grid_reused, size, 1, repetitions(size));
    add_benchmark(bench_name("NegativeGrid", "ours", size), negative_grid_exact, size, 1, repetitions(size));
  }
  for (const graph_size& size : {kChainSmall, kChainBig}) {
    add_benchmark(bench_name("ChainHubs", "exact", size), chain_exact, size, 1, repetitions(size));
    add_benchmark(bench_name("ChainHubs", "meilleursChemins", size), chain_meilleurs_chemins, size, 1,
                  repetitions(size));
  }
  for (const graph_size& size : {kFeedSmall, kFeedBig}) {
    add_benchmark(bench_name("ChainFeed", "exact", size), feed_exact, size, 1, repetitions(size));
    add_benchmark(bench_name("ChainFeed", "meilleursChemins", size), feed_meilleurs_chemins, size, 1,
                  repetitions(size));
  }
  for (const graph_size& size : {kLeavesSmall, kLeavesBig}) {
    add_benchmark(bench_name("ChainLeaves", "exact", size), leaves_exact, size, 1, repetitions(size));
    add_benchmark(bench_name("ChainLeaves", "meilleursChemins", size), leaves_meilleurs_chemins, size, 1,
                  repetitions(size));
  }
  for (const graph_size& size : {kTrapSmall, kTrapBig}) {
    add_benchmark(bench_name("ChainTrap", "exact", size), trap_exact, size, 1, repetitions(size));
    add_benchmark(bench_name("ChainTrap", "meilleursChemins", size), trap_meilleurs_chemins, size, 1,
                  repetitions(size));
    add_benchmark(bench_name("ChainTrap", "positive", size), trap_positive, size, 1, repetitions(size));
  }
}
