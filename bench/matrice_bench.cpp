// The two matrices: the fills, one walk over the arcs, against the literal
// triple loop over rows, columns and arcs on the same graph; and the printing
// of a matrix, one formatted write per row, against a stream insertion per
// cell.

#include <cstdint>
#include <iostream>
#include <string>

#include "benchmarks.h"
#include "console_capture.h"
#include "generate.h"
#include "literal_model.h"
#include "main.h"

namespace {

// matriceAdj() then matriceVal() on matrices made once before the loop: the
// fills overwrite the same cells at every iteration.
void our_fills(benchmark::State& state, graph_size size) {
  graphe dj = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(dj);
  bool ok = true;
  for ([[maybe_unused]] auto _ : state) {
    ok = matriceAdj(dj) && matriceVal(dj) && ok;
    benchmark::DoNotOptimize(dj.matrixVal[0]);
  }
  const arc& first = cached_arcs(size.vertices, size.arcs).front();
  ok = ok && dj.matrixAdj[first.initial][first.term] == 1;
  liberer(dj);
  if (!ok) state.SkipWithError("the fills did not mark the first arc");
}

// The literal model's fills compare every cell with every arc read.
void literal_fills(benchmark::State& state, graph_size size) {
  graphe dj = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  literal::matrice(dj);
  for ([[maybe_unused]] auto _ : state) {
    literal::matriceAdj(dj);
    literal::matriceVal(dj);
    benchmark::DoNotOptimize(dj.matrixVal[0]);
  }
  graphe ours = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(ours);
  matriceAdj(ours);
  matriceVal(ours);
  bool same = true;
  for (int32_t i = 0; i < size.vertices; ++i) {
    for (int32_t j = 0; j < size.vertices; ++j) {
      same = same && ours.matrixAdj[i][j] == dj.matrixAdj[i][j] && ours.matrixVal[i][j] == dj.matrixVal[i][j];
    }
  }
  liberer(dj);
  liberer(ours);
  if (!same) state.SkipWithError("the literal model and the module fill different cells");
}

// The value matrix of the graph, printed to a discarding buffer.
template <typename Print>
void print_value_matrix(benchmark::State& state, graph_size size, Print print) {
  graphe dj = make_graph(size.vertices, cached_arcs(size.vertices, size.arcs));
  matrice(dj);
  matriceVal(dj);
  console_buf console(console_buf::keeps::counts);
  {
    const cout_redirect quiet(&console);
    for ([[maybe_unused]] auto _ : state) print(dj);
  }
  liberer(dj);
  const auto iterations = static_cast<std::uint64_t>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(console.bytes));
  // A heading and one line per row, each flushed.
  if (console.flush_count != iterations * (static_cast<std::uint64_t>(size.vertices) + 1)) {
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
  add_side_by_side("Fills", {kFillsSmall, kFillsBig}, {{"ours", our_fills, 20}, {"literal", literal_fills, 1}});
  add_side_by_side("Print", {kPrintSmall, kPrintBig}, {{"ours", our_print, 5}, {"per_cell", per_cell_print, 5}});
}
