#include "out_arcs.h"

#include "arcs.h"

namespace graphe_internal {

namespace {

// How far ahead the counting sort asks for the count of an arc's initial
// vertex, and for the place its arc will be written: the counts lie
// anywhere in n * 4 bytes, the places anywhere in m * 8, each a wait for
// memory that the arcs before hide. The place is asked for later than the
// count, so that the count it is read from has come.
constexpr std::size_t kCountAhead = 32;
constexpr std::size_t kPlaceAhead = 16;

// Asks the processor to fetch, for writing, what `p` points to.
[[gnu::always_inline]] inline void prefetch_for_write(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 1);
#else
  (void)p;
#endif
}

}  // namespace

out_arcs group_arcs_by_initial(const graphe& dj, std::size_t n, bool keep_positions) {
  const std::size_t m = arcs_considered(dj);
  const int32_t* initial = dj.Initial.data();

  // Counting sort on the initial vertex. first[v] first counts v's arcs, then
  // marks the end of its range; placing the arcs from the last one back moves
  // it to the range's start and keeps each vertex's arcs in file order.
  out_arcs g;
  g.first.assign(n + 1, 0);
  for (std::size_t k = 0; k < m; ++k) {
    if (k + kCountAhead < m && vertex_in_graph(dj, initial[k + kCountAhead])) {
      prefetch_for_write(&g.first[static_cast<std::size_t>(initial[k + kCountAhead])]);
    }
    if (arc_in_graph(dj, k)) ++g.first[static_cast<std::size_t>(initial[k])];
  }
  for (std::size_t v = 1; v <= n; ++v) g.first[v] += g.first[v - 1];
  const std::size_t grouped = g.first[n];
  // The arrays are left unfilled: the placing below writes each of their
  // entries once, and a fill first would touch every fresh page twice.
  g.arcs.reset(new out_arc[grouped]);
  if (keep_positions) g.positions.reset(new uint32_t[grouped]);
  for (std::size_t k = m; k-- > 0;) {
    if (k >= kCountAhead && vertex_in_graph(dj, initial[k - kCountAhead])) {
      prefetch_for_write(&g.first[static_cast<std::size_t>(initial[k - kCountAhead])]);
    }
    if (k >= kPlaceAhead && vertex_in_graph(dj, initial[k - kPlaceAhead])) {
      // The arc goes just below first[], which has not moved by more than the
      // arcs of the same vertex in between: the same line of memory, most often.
      const uint32_t end = g.first[static_cast<std::size_t>(initial[k - kPlaceAhead])];
      if (end > 0) prefetch_for_write(&g.arcs[end - 1]);
    }
    if (arc_in_graph(dj, k)) {
      const uint32_t at = --g.first[static_cast<std::size_t>(initial[k])];
      g.arcs[at] = out_arc{dj.Term[k], dj.Val[k]};
      if (keep_positions) g.positions[at] = static_cast<uint32_t>(k);
      g.has_negative = g.has_negative || dj.Val[k] < 0;
    }
  }
  return g;
}

}  // namespace graphe_internal
