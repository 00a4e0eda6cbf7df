// The arcs of a record as the operations see them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "main.h"

namespace graphe_internal {

// The number of arcs read: those present in all three sequences, should a
// caller have left them with different lengths.
inline std::size_t arcs_read(const graphe& dj) { return std::min({dj.Initial.size(), dj.Term.size(), dj.Val.size()}); }

// The arcs the best paths consider lie below this position: the declared
// count, and no more than the arcs read.
inline std::size_t arcs_considered(const graphe& dj) {
  const std::size_t declared = dj.nbArcs > 0 ? static_cast<std::size_t>(dj.nbArcs) : 0;
  return std::min(declared, arcs_read(dj));
}

inline bool vertex_in_graph(const graphe& dj, int32_t v) { return v >= 0 && v < dj.nbSommets; }

// The vertices the best paths work on: nbSommets, 0 if it is 0 or less.
inline std::size_t vertex_count(const graphe& dj) {
  return dj.nbSommets > 0 ? static_cast<std::size_t>(dj.nbSommets) : 0;
}

// Arc k, which must be read, has both ends in the graph.
inline bool arc_in_graph(const graphe& dj, std::size_t k) {
  return vertex_in_graph(dj, dj.Initial[k]) && vertex_in_graph(dj, dj.Term[k]);
}

}  // namespace graphe_internal
