// The layout of a matrix that matrice() makes: n + 1 row pointers, each of
// the first n pointing to its own row of n cells, the last one null.
#pragma once

#include <cstddef>
#include <cstdint>

namespace graphe_internal {

// A new matrix of n rows of n cells set to `start`. If an allocation throws,
// releases what it had made and lets the exception through.
int32_t** new_matrix(std::size_t n, int32_t start);

// Releases a matrix made by new_matrix(); null releases nothing.
void delete_matrix(int32_t** mat);

// The size of the square that exists in `mat` for `nbSommets` vertices: its
// rows up to the first null one, and no more than nbSommets, so that a row
// pointer at index nbSommets or beyond is never read. A matrix made for more
// vertices than nbSommets now counts is used in part; one made for fewer is
// used whole, never beyond.
std::size_t square_of(int32_t* const* mat, int32_t nbSommets);

}  // namespace graphe_internal
