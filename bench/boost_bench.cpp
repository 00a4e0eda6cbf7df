// Boost.Graph on the same graph as ours: a compressed sparse row graph built
// from the unsorted arcs, then dijkstra_shortest_paths from vertex 0, timed
// together since our djikstra() also builds its adjacency at every call; and
// on the arcs with potentials of the exact costs, bellman_ford_shortest_paths.
// Compiled only where the Boost.Graph headers are found.

#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "benchmarks.h"
#include "console_capture.h"
#include "cost_lines.h"
#include "generate.h"
#include "hard_graphs_bench.h"
#include "main.h"
#include "page_modes.h"
#include "rusage.h"

namespace {

struct EdgeWeight {
  int32_t weight;
};

// 32-bit vertex and arc indices, like our adjacency.
using csr_graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeWeight,
                                                     boost::no_property, uint32_t, uint32_t>;

// Boost's input layout, an arc list of (initial, terminal) pairs beside their
// values; made before the loop, as our record is.
struct boost_input {
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  std::vector<EdgeWeight> weights;
};

boost_input boost_input_of(const std::vector<arc>& arcs) {
  boost_input in;
  in.ends.reserve(arcs.size());
  in.weights.reserve(arcs.size());
  for (const arc& a : arcs) {
    in.ends.emplace_back(static_cast<uint32_t>(a.initial), static_cast<uint32_t>(a.term));
    in.weights.push_back(EdgeWeight{a.val});
  }
  return in;
}

// Costs from vertex 0; vertices not reached keep the largest int64_t.
std::vector<int64_t> boost_costs(const boost_input& in, int32_t n) {
  const csr_graph g(boost::edges_are_unsorted_multi_pass, in.ends.begin(), in.ends.end(), in.weights.begin(),
                    static_cast<uint32_t>(n));
  std::vector<int64_t> dist(static_cast<std::size_t>(n));
  boost::dijkstra_shortest_paths(
      g, uint32_t{0},
      boost::weight_map(boost::get(&EdgeWeight::weight, g))
          .distance_map(boost::make_iterator_property_map(dist.begin(), boost::get(boost::vertex_index, g))));
  return dist;
}

// Ours prints -1 where Boost leaves its infinity.
bool same_costs(const std::vector<int64_t>& ours, const std::vector<int64_t>& boost_dist) {
  if (ours.size() != boost_dist.size()) return false;
  for (std::size_t v = 0; v < ours.size(); ++v) {
    const int64_t expected = boost_dist[v] == std::numeric_limits<int64_t>::max() ? -1 : boost_dist[v];
    if (ours[v] != expected) return false;
  }
  return true;
}

void boost_dijkstra(benchmark::State& state, graph_size size) {
  use_pages(pages::fresh);
  const std::vector<arc>& arcs = cached_arcs(size.vertices, size.arcs);
  const boost_input in = boost_input_of(arcs);
  std::vector<int64_t> dist;
  for ([[maybe_unused]] auto _ : state) {
    dist = boost_costs(in, size.vertices);
    benchmark::DoNotOptimize(dist.data());
  }
  // Every cost our djikstra() prints must be Boost's.
  graphe dj = make_graph(size.vertices, arcs);
  const std::vector<int64_t> ours = printed_costs(capture_cout([&] { djikstra(dj, 0); }).text);
  liberer(dj);
  if (!same_costs(ours, dist)) state.SkipWithError("Boost.Graph and djikstra find different costs");
}

// Costs and predecessors from vertex 0 by Bellman-Ford's rounds over the arcs
// in the graph's order (by initial vertex), stopping after the first round
// that lowers no cost. Distances start at the largest int64_t, which
// closed_plus keeps as infinity: the named-parameter form would start them at
// the largest value of the arcs' 32-bit type, which a negative arc lowers.
// Returns false when a cycle of negative total is reached.
bool boost_bellman_ford(const boost_input& in, int32_t n, std::vector<int64_t>& dist) {
  const csr_graph g(boost::edges_are_unsorted_multi_pass, in.ends.begin(), in.ends.end(), in.weights.begin(),
                    static_cast<uint32_t>(n));
  constexpr int64_t kInfinity = std::numeric_limits<int64_t>::max();
  dist.assign(static_cast<std::size_t>(n), kInfinity);
  dist[0] = 0;
  std::vector<uint32_t> pred(static_cast<std::size_t>(n));
  for (uint32_t v = 0; v < static_cast<uint32_t>(n); ++v) pred[v] = v;
  const auto index = boost::get(boost::vertex_index, g);
  return boost::bellman_ford_shortest_paths(
      g, n, boost::get(&EdgeWeight::weight, g), boost::make_iterator_property_map(pred.begin(), index),
      boost::make_iterator_property_map(dist.begin(), index), boost::closed_plus<int64_t>(kInfinity),
      std::less<int64_t>(), boost::bellman_visitor<>());
}

void boost_exact_costs_with(benchmark::State& state, graph_size size, pages p) {
  use_pages(p);
  const std::vector<arc>& arcs = cached_potential_arcs(size.vertices, size.arcs, kPotentialSpread);
  const boost_input in = boost_input_of(arcs);
  std::vector<int64_t> dist;
  bool no_cycle = true;
  for ([[maybe_unused]] auto _ : state) {
    no_cycle = boost_bellman_ford(in, size.vertices, dist) && no_cycle;
    benchmark::DoNotOptimize(dist.data());
  }
  // Every exact cost of ours must be Boost's.
  const cheminsExacts ours = meilleursCheminsExacts(make_graph(size.vertices, arcs), 0);
  bool same = no_cycle && ours.cycleNegatif.empty() && ours.sommets.size() == dist.size();
  for (std::size_t v = 0; same && v < dist.size(); ++v) {
    const coutExact& c = ours.sommets[v];
    same = c.borne ? c.cout == dist[v] : dist[v] == std::numeric_limits<int64_t>::max();
  }
  if (!same) state.SkipWithError("Boost.Graph's Bellman-Ford and meilleursCheminsExacts find different costs");
}
void boost_exact_costs(benchmark::State& state, graph_size size) { boost_exact_costs_with(state, size, pages::fresh); }
void boost_exact_costs_reused(benchmark::State& state, graph_size size) {
  boost_exact_costs_with(state, size, pages::reused);
}

// Boost's Dijkstra on `arcs` with the pages given, its graph built at each
// call as ours groups its arcs; the page faults a call, and its costs
// checked against djikstra()'s after the loop.
void boost_dijkstra_with(benchmark::State& state, int32_t n, const std::vector<arc>& arcs, pages p) {
  const boost_input in = boost_input_of(arcs);
  std::vector<int64_t> dist;
  use_pages(p);
  const double faults_before = minor_page_faults();
  for ([[maybe_unused]] auto _ : state) {
    dist = boost_costs(in, n);
    benchmark::DoNotOptimize(dist.data());
  }
  state.counters["page_faults"] =
      benchmark::Counter(minor_page_faults() - faults_before, benchmark::Counter::kAvgIterations);
  use_pages(pages::reused);
  graphe dj = make_graph(n, arcs);
  const std::vector<int64_t> ours = printed_costs(capture_cout([&] { djikstra(dj, 0); }).text);
  liberer(dj);
  if (!same_costs(ours, dist)) state.SkipWithError("Boost.Graph and djikstra find different costs");
}

void boost_fresh(benchmark::State& state, graph_size size) {
  boost_dijkstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs), pages::fresh);
}
void boost_reused(benchmark::State& state, graph_size size) {
  boost_dijkstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs), pages::reused);
}
void boost_grid_fresh(benchmark::State& state, graph_size size) {
  boost_dijkstra_with(state, size.vertices, cached_grid(size).arcs, pages::fresh);
}
void boost_grid_reused(benchmark::State& state, graph_size size) {
  boost_dijkstra_with(state, size.vertices, cached_grid(size).arcs, pages::reused);
}

// Boost's Bellman-Ford on the grid with potentials, checked against ours.
void boost_negative_grid(benchmark::State& state, graph_size size) {
  use_pages(pages::reused);
  const arc_list& g = cached_negative_grid(size);
  const boost_input in = boost_input_of(g.arcs);
  std::vector<int64_t> dist;
  bool no_cycle = true;
  for ([[maybe_unused]] auto _ : state) {
    no_cycle = boost_bellman_ford(in, g.n, dist) && no_cycle;
    benchmark::DoNotOptimize(dist.data());
  }
  const cheminsExacts ours = meilleursCheminsExacts(make_graph(g.n, g.arcs), 0);
  bool same = no_cycle && ours.cycleNegatif.empty() && ours.sommets.size() == dist.size();
  for (std::size_t v = 0; same && v < dist.size(); ++v) {
    const coutExact& c = ours.sommets[v];
    same = c.borne ? c.cout == dist[v] : dist[v] == std::numeric_limits<int64_t>::max();
  }
  if (!same) state.SkipWithError("Boost.Graph's Bellman-Ford and meilleursCheminsExacts find different costs");
}

}  // namespace

void register_boost_best_path_benchmarks() {
  add_benchmark(bench_name("BestPaths", "boost", kSmall), boost_dijkstra, kSmall, 20);
  add_benchmark(bench_name("BestPaths", "boost", kBig), boost_dijkstra, kBig, 1, 5);
}

void register_boost_exact_cost_benchmarks() {
  add_benchmark(bench_name("ExactCosts", "boost", kSmall), boost_exact_costs, kSmall, 20);
  add_benchmark(bench_name("ExactCosts", "boost", kBig), boost_exact_costs, kBig, 1, 5);
  add_benchmark(bench_name("ExactCostsReused", "boost", kBig), boost_exact_costs_reused, kBig, 1, 5);
}

void register_boost_hard_graph_benchmarks() {
  for (const graph_size& size : {kSmall, kBig}) {
    const int repetitions = size.vertices == kBig.vertices ? 5 : 1;
    add_benchmark(bench_name("Fresh", "boost", size), boost_fresh, size, 1, repetitions);
    add_benchmark(bench_name("Reused", "boost", size), boost_reused, size, 1, repetitions);
  }
  for (const graph_size& size : {kGridSmall, kGridBig}) {
    const int repetitions = size.vertices == kGridBig.vertices ? 5 : 1;
    add_benchmark(bench_name("GridFresh", "boost", size), boost_grid_fresh, size, 1, repetitions);
    add_benchmark(bench_name("GridReused", "boost", size), boost_grid_reused, size, 1, repetitions);
    add_benchmark(bench_name("NegativeGrid", "boost", size), boost_negative_grid, size, 1, repetitions);
  }
}
