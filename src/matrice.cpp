#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "arcs.h"
#include "console.h"
#include "main.h"
#include "matrix_rows.h"

namespace {

using graphe_internal::append_decimal;
using graphe_internal::append_text;
using graphe_internal::arcs_read;
using graphe_internal::delete_matrix;
using graphe_internal::new_matrix;
using graphe_internal::print_line;
using graphe_internal::square_of;

// Writes `cell` of every arc read whose two ends lie in the square of `mat`,
// walking the arcs once in file order so that the last of parallel arcs wins.
template <typename Cell>
void fill_from_arcs(const graphe& dj, int32_t** mat, Cell cell) {
  const std::size_t n = square_of(mat, dj.nbSommets);
  const auto in_square = [n](int32_t v) { return v >= 0 && static_cast<std::size_t>(v) < n; };
  const std::size_t m = arcs_read(dj);
  for (std::size_t k = 0; k < m; ++k) {
    if (in_square(dj.Initial[k]) && in_square(dj.Term[k])) {
      mat[static_cast<std::size_t>(dj.Initial[k])][static_cast<std::size_t>(dj.Term[k])] = cell(k);
    }
  }
}

// Prints the heading line, then each row as one line of cells, each cell
// followed by " | ", formatted into a buffer and written and flushed at once.
void print_matrix(std::string_view heading, int32_t** mat, int32_t nbSommets) {
  print_line(heading);
  const std::size_t n = square_of(mat, nbSommets);
  constexpr std::size_t kCellWidth = 11 + 3;   // "-2147483648 | "
  std::vector<char> line(n * kCellWidth + 1);  // every cell, then the line end
  char* const end = line.data() + line.size();
  for (std::size_t i = 0; i < n; ++i) {
    char* out = line.data();
    for (std::size_t j = 0; j < n; ++j) {
      out = append_decimal(out, end, mat[i][j]);
      out = append_text(out, end, " | ");
    }
    out = append_text(out, end, "\n");
    print_line(std::string_view(line.data(), static_cast<std::size_t>(out - line.data())));
  }
}

}  // namespace

bool matrice(graphe& dj) {
  const std::size_t n = dj.nbSommets > 0 ? static_cast<std::size_t>(dj.nbSommets) : 0;
  // Both matrices are made before the old ones go, so that an allocation
  // that throws leaves the record with the matrices it had.
  int32_t** const adj = new_matrix(n, 0);
  int32_t** val = nullptr;
  try {
    val = new_matrix(n, -1);
  } catch (...) {
    delete_matrix(adj);
    throw;
  }
  delete_matrix(dj.matrixAdj);
  delete_matrix(dj.matrixVal);
  dj.matrixAdj = adj;
  dj.matrixVal = val;
  return true;
}

bool matriceAdj(graphe& dj) {
  if (dj.matrixAdj == nullptr) return false;
  fill_from_arcs(dj, dj.matrixAdj, [](std::size_t) { return 1; });
  return true;
}

bool matriceVal(graphe& dj) {
  if (dj.matrixVal == nullptr) return false;
  fill_from_arcs(dj, dj.matrixVal, [&dj](std::size_t k) { return dj.Val[k]; });
  return true;
}

void printMatriceAdj(int32_t** mat, graphe dj) { print_matrix(" Affichage Matrice Adj \n", mat, dj.nbSommets); }

void printMatriceVal(int32_t** mat, graphe dj) { print_matrix(" Affichage Matrice Val \n", mat, dj.nbSommets); }
