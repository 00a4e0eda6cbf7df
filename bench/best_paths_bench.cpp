// Best path costs. On the big graph: djikstra() beside meilleursChemins(),
// which computes the same values and prints nothing (and beside Boost.Graph, in
// boost_bench.cpp, where it is found). On smaller graphs: the literal model (a
// pass over every arc and vertex per vertex settled) against djikstra(), with
// values of 0 or more, where djikstra() takes its radix heap, and with negative
// values, where it takes its 4-ary heap.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "console_capture.h"
#include "cost_lines.h"
#include "generate.h"
#include "hard_graphs_bench.h"
#include "literal_model.h"
#include "main.h"
#include "page_modes.h"

namespace {

graphe record_for(const graph_size& size) {
  return make_graph(size.vertices, cached_arcs(size.vertices, size.arcs, size.lowest_value));
}

// What djikstra() prints for the graph of `size` from vertex 0.
std::string djikstra_lines(const graph_size& size) {
  graphe dj = record_for(size);
  std::string printed = capture_cout([&] { djikstra(dj, 0); }).text;
  liberer(dj);
  return printed;
}

// djikstra() groups the arcs by initial vertex itself at every call, so each
// iteration is the whole operation on the record lecture() leaves. Its
// flushed lines go to a discarding buffer: what a terminal or a file costs is
// measured by the whole run of bench/run_all.sh. Beside Boost.Graph each call
// gets fresh pages, as a program's single call; beside the literal model, the
// computation alone is compared, on memory reused.
void djikstra_costs(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs, size.lowest_value), pages::fresh);
}
void djikstra_computing(benchmark::State& state, graph_size size) {
  djikstra_with(state, size.vertices, cached_arcs(size.vertices, size.arcs, size.lowest_value), pages::reused);
}

// The same computation as values: each iteration makes the costs,
// predecessors and flags of every vertex, as djikstra() makes them before
// printing.
void best_path_values(benchmark::State& state, graph_size size) {
  use_pages(pages::fresh);
  graphe dj = record_for(size);
  parcours p;
  for ([[maybe_unused]] auto _ : state) {
    p = meilleursChemins(dj, 0);
    benchmark::DoNotOptimize(p.chemin.data());
  }
  liberer(dj);
  const std::vector<int64_t> printed = printed_costs(djikstra_lines(size));
  bool same = p.enterInGraph && printed.size() == p.chemin.size();
  for (std::size_t v = 0; same && v < printed.size(); ++v) same = printed[v] == p.chemin[v].cout;
  if (!same) state.SkipWithError("meilleursChemins and djikstra find different costs");
}

// The literal model's lines are kept rather than discarded, to compare them
// with ours after the loop: a few hundred kilobytes appended to a string,
// against seconds of computing.
void literal_djikstra(benchmark::State& state, graph_size size) {
  use_pages(pages::reused);
  graphe dj = record_for(size);
  bool ok = true;
  std::string printed;
  for ([[maybe_unused]] auto _ : state) {
    printed = capture_cout([&] { ok = literal::djikstra(dj, 0) && ok; }).text;
  }
  liberer(dj);
  ok =
      ok && printed == djikstra_lines(size) && printed_costs(printed).size() == static_cast<std::size_t>(size.vertices);
  if (!ok) state.SkipWithError("the literal model and djikstra print different costs");
}

}  // namespace

void register_best_path_benchmarks() {
  for (const graph_size& size : {kSmall, kBig}) {
    // Medians of five single calls at the big size.
    const bool big = size.vertices == kBig.vertices;
    const benchmark::IterationCount iterations = big ? 1 : 20;
    add_benchmark(bench_name("BestPaths", "djikstra", size), djikstra_costs, size, iterations, big ? 5 : 1);
    add_benchmark(bench_name("BestPaths", "meilleursChemins", size), best_path_values, size, iterations, big ? 5 : 1);
  }
  add_side_by_side("VsLiteral", {kLiteralSmall, kLiteralBig},
                   {{"literal", literal_djikstra, 1}, {"ours", djikstra_computing, 20}});
  add_side_by_side("Negative", {kNegativeSmall, kNegativeBig},
                   {{"literal", literal_djikstra, 1}, {"ours", djikstra_computing, 20}});
}
