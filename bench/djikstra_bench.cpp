// Best path costs: our djikstra() on the big graph, and the literal model
// (nbSommets passes over every arc and vertex) against ours on one graph.

#include <cstdint>
#include <string>

#include "benchmarks.h"
#include "captured.h"
#include "discard.h"
#include "generate.h"
#include "literal_model.h"
#include "main.h"

// djikstra() groups the arcs by initial vertex itself at every call, so each
// iteration is the whole operation on the record lecture() leaves. Its
// million flushed lines go to a discarding buffer: what a terminal or a file
// costs is measured by whole_run.
void our_djikstra(benchmark::State& state, graph_size size) {
  graphe dj = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  bool ok = true;
  discard_buf console;
  {
    const cout_redirect quiet(&console);
    for (auto _ : state) {
      ok = djikstra(dj, 0) && ok;
      benchmark::DoNotOptimize(dj.CC);
    }
  }
  ok = ok && dj.CC != nullptr && dj.CC[0];
  release(dj);
  // One flushed line per vertex and per call.
  ok = ok &&
       console.flushes == static_cast<std::uint64_t>(state.iterations()) * static_cast<std::uint64_t>(size.vertices);
  if (!ok) state.SkipWithError("djikstra did not print one line per vertex");
}

namespace {

// The literal model's lines are kept rather than discarded, to compare them
// with ours after the loop: a few hundred kilobytes appended to a string,
// against seconds of computing.
void literal_djikstra(benchmark::State& state, graph_size size) {
  graphe dj = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  bool ok = true;
  std::string printed;
  for (auto _ : state) {
    printed = captured_cout([&] { ok = literal::djikstra(dj, 0) && ok; });
  }
  release(dj);

  graphe ours = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  const std::string ours_printed = captured_cout([&] { djikstra(ours, 0); });
  release(ours);
  ok = ok && printed == ours_printed && printed_costs(printed).size() == static_cast<std::size_t>(size.vertices);
  if (!ok) state.SkipWithError("the literal model and djikstra print different costs");
}

}  // namespace

void register_djikstra_benchmarks() {
  add_benchmark(bench_name("Djikstra", "ours", kSmall), our_djikstra, kSmall, 20);
  add_benchmark(bench_name("Djikstra", "ours", kBig), our_djikstra, kBig, 5);
  add_benchmark(bench_name("VsLiteral", "literal", kLiteralSmall), literal_djikstra, kLiteralSmall, 1);
  add_benchmark(bench_name("VsLiteral", "ours", kLiteralSmall), our_djikstra, kLiteralSmall, 20);
  add_benchmark(bench_name("VsLiteral", "literal", kLiteralBig), literal_djikstra, kLiteralBig, 1);
  add_benchmark(bench_name("VsLiteral", "ours", kLiteralBig), our_djikstra, kLiteralBig, 20);
}
