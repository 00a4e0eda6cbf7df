/*
 * Builds, releases and measures square matrices of separately allocated rows, whose closing null
 * pointer stands in for a stored size.
 */
#include "matrix_rows.h"

#include <algorithm>

namespace graphe_internal {

int32_t** new_matrix(std::size_t n, int32_t start) {
  auto** mat = new int32_t*[n + 1];
  std::size_t made = 0;
  try {
    for (; made < n; ++made) {
      // If this throws for row 2, made is still 2, so the handler frees rows 1 and 0 only.
      mat[made] = new int32_t[n];
      std::fill(mat[made], mat[made] + n, start);
    }
  } catch (...) {
    // A row that cannot be allocated leaves nothing of the matrix behind.
    while (made > 0) delete[] mat[--made];
    delete[] mat;
    throw;
  }
  mat[n] = nullptr;
  return mat;
}

void delete_matrix(int32_t** mat) {
  if (mat == nullptr) return;
  for (std::size_t i = 0; mat[i] != nullptr; ++i) delete[] mat[i];
  delete[] mat;
}

std::size_t square_of(int32_t* const* mat, int32_t nbSommets) {
  // Negative counts must leave before the cast below, which would turn -1 into a huge limit.
  if (mat == nullptr || nbSommets <= 0) return 0;
  const auto limit = static_cast<std::size_t>(nbSommets);
  std::size_t rows = 0;
  while (rows < limit && mat[rows] != nullptr) ++rows;
  return rows;
}

}  // namespace graphe_internal
