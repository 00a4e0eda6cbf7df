#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "arcs.h"
#include "console.h"
#include "main.h"

namespace {

// A new matrix of n rows of n cells set to `start`, its row pointers ended by
// a null one.
int32_t** new_matrix(std::size_t n, int32_t start) {
  auto** mat = new int32_t*[n + 1];
  for (std::size_t i = 0; i < n; ++i) {
    mat[i] = new int32_t[n];
    std::fill(mat[i], mat[i] + n, start);
  }
  mat[n] = nullptr;
  return mat;
}

void delete_matrix(int32_t** mat) {
  if (mat == nullptr) return;
  for (std::size_t i = 0; mat[i] != nullptr; ++i) delete[] mat[i];
  delete[] mat;
}

// The size of the square that exists in `mat` for `nbSommets` vertices: its
// rows up to the first null one, and no more than nbSommets, so that a row
// pointer at index nbSommets or beyond is never read. A matrix made for more
// vertices than nbSommets now counts is used in part; one made for fewer is
// used whole, never beyond.
std::size_t square_of(int32_t* const* mat, int32_t nbSommets) {
  if (mat == nullptr || nbSommets <= 0) return 0;
  const auto limit = static_cast<std::size_t>(nbSommets);
  std::size_t rows = 0;
  while (rows < limit && mat[rows] != nullptr) ++rows;
  return rows;
}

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
  constexpr std::size_t kCellWidth = 11 + 3;  // "-2147483648 | "
  std::vector<char> line(n * kCellWidth + 1);
  for (std::size_t i = 0; i < n; ++i) {
    char* out = line.data();
    for (std::size_t j = 0; j < n; ++j) {
      out = append_decimal(out, mat[i][j]);
      out = append_text(out, " | ");
    }
    *out++ = '\n';
    print_line(std::string_view(line.data(), static_cast<std::size_t>(out - line.data())));
  }
}

}  // namespace

bool matrice(graphe& dj) {
  const std::size_t n = dj.nbSommets > 0 ? static_cast<std::size_t>(dj.nbSommets) : 0;
  delete_matrix(dj.matrixAdj);
  delete_matrix(dj.matrixVal);
  dj.matrixAdj = new_matrix(n, 0);
  dj.matrixVal = new_matrix(n, -1);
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
