// The two matrices: the fills, one walk over the arcs, against the literal
// triple loop over rows, columns and arcs on the same graph; and the printing
// of a matrix, one formatted write per row, against a stream insertion per
// cell.

#include <cstdint>
#include <iostream>
#include <string>

#include "benchmarks.h"
#include "discard.h"
#include "generate.h"
#include "literal_model.h"
#include "main.h"

namespace {

// matriceAdj() then matriceVal() on matrices made once before the loop: the
// fills overwrite the same cells at every iteration.
void our_fills(benchmark::State& state, graph_size size) {
  graphe dj = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(dj);
  bool ok = true;
  for ([[maybe_unused]] auto _ : state) {
    ok = matriceAdj(dj) && matriceVal(dj) && ok;
    benchmark::DoNotOptimize(dj.matrixVal[0]);
  }
  const arc_list& arcs = cached_arcs(size.vertices, size.arcs);
  ok = ok && dj.matrixAdj[arcs.initial[0]][arcs.term[0]] == 1;
  release(dj);
  if (!ok) state.SkipWithError("the fills did not mark the first arc");
}

// The literal model's fills compare every cell with every arc read.
void literal_fills(benchmark::State& state, graph_size size) {
  graphe dj = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  literal::matrice(dj);
  for ([[maybe_unused]] auto _ : state) {
    literal::matriceAdj(dj);
    literal::matriceVal(dj);
    benchmark::DoNotOptimize(dj.matrixVal[0]);
  }
  graphe ours = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(ours);
  matriceAdj(ours);
  matriceVal(ours);
  bool same = true;
  for (int32_t i = 0; i < size.vertices; ++i) {
    for (int32_t j = 0; j < size.vertices; ++j) {
      same = same && ours.matrixAdj[i][j] == dj.matrixAdj[i][j] && ours.matrixVal[i][j] == dj.matrixVal[i][j];
    }
  }
  literal::release_matrices(dj, size.vertices);
  release(dj);
  release(ours);
  if (!same) state.SkipWithError("the literal model and the module fill different cells");
}

// The value matrix of the graph, printed to a discarding buffer.
template <typename Print>
void print_value_matrix(benchmark::State& state, graph_size size, Print print) {
  graphe dj = record_of(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(dj);
  matriceVal(dj);
  discard_buf console;
  {
    const cout_redirect quiet(&console);
    for ([[maybe_unused]] auto _ : state) print(dj);
  }
  release(dj);
  const auto iterations = static_cast<std::uint64_t>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(console.bytes));
  // A heading and one line per row, each flushed.
  if (console.flushes != iterations * (static_cast<std::uint64_t>(size.vertices) + 1)) {
    state.SkipWithError("the print did not flush one line per row");
  }
}

void our_print(benchmark::State& state, graph_size size) {
  print_value_matrix(state, size, [](const graphe& dj) { printMatriceVal(dj.matrixVal, dj); });
}

// What the print would be with a stream insertion per cell.
void per_cell_print(benchmark::State& state, graph_size size) {
  print_value_matrix(state, size, [](const graphe& dj) {
    std::cout << " Affichage Matrice Val " << std::endl;
    for (int32_t i = 0; i < dj.nbSommets; ++i) {
      for (int32_t j = 0; j < dj.nbSommets; ++j) std::cout << dj.matrixVal[i][j] << " | ";
      std::cout << std::endl;
    }
  });
}

}  // namespace

void register_matrice_benchmarks() {
  for (const graph_size& size : {kFillsSmall, kFillsBig}) {
    add_benchmark(bench_name("Fills", "ours", size), our_fills, size, 20);
    add_benchmark(bench_name("Fills", "literal", size), literal_fills, size, 1);
  }
  for (const graph_size& size : {kPrintSmall, kPrintBig}) {
    add_benchmark(bench_name("Print", "ours", size), our_print, size, 5);
    add_benchmark(bench_name("Print", "per_cell", size), per_cell_print, size, 5);
  }
}
