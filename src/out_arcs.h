// The arcs of a record grouped by initial vertex, for walking the arcs that
// leave one vertex without scanning them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "main.h"

namespace graphe_internal {

struct out_arc {
  int32_t term;
  int32_t val;
};

// The arcs leaving vertex v are arcs[first[v]] to arcs[first[v + 1] - 1], in
// the order of the file. Offsets fit 32 bits: there are fewer than 2^31 arcs.
struct out_arcs {
  std::vector<uint32_t> first;
  std::unique_ptr<out_arc[]> arcs;        // first.back() of them
  std::unique_ptr<uint32_t[]> positions;  // if asked for: the position in the record of each of `arcs`
  bool has_negative = false;              // some arc has a value below 0
};

// The number of arcs grouped.
inline std::size_t grouped_count(const out_arcs& g) { return g.first.empty() ? 0 : g.first.back(); }

// Groups the arcs that the best paths consider (arcConsidere()); the others
// are left out. `n` is the vertex count, 0 if nbSommets is 0 or less. The
// positions are kept only when asked for, in an array of their own, so that
// the passes that do not need them read no more memory per arc.
// Time: O(n + m).
out_arcs group_arcs_by_initial(const graphe& dj, std::size_t n, bool keep_positions = false);

}  // namespace graphe_internal
