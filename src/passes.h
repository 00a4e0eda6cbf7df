// The passes of Dijkstra's method as djikstra() runs them: each pass expands
// one vertex, then settles the cheapest vertex reached and not settled. They
// are written once, for djikstra(), meilleursChemins() and deroulement(),
// and take a recorder that is told each step: the one that records nothing
// compiles to no code, so that the passes of djikstra() cost what they cost
// without it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "arcs.h"
#include "cost_heap.h"
#include "main.h"
#include "out_arcs.h"
#include "radix_heap.h"
#include "saturating_add.h"

namespace graphe_internal {

// A recorder is told of each pass: the vertex expanded, each cost that an arc
// of it lowers (the arc given by its index among the grouped arcs), and the
// vertex chosen, -1 if none. This one records nothing.
struct no_record {
  static constexpr bool wants_positions = false;  // whether the grouped arcs must keep their positions
  void expanded(int32_t /*actual*/) {}
  void lowered(int32_t /*vertex*/, int64_t /*before*/, int64_t /*after*/, const out_arcs& /*g*/, uint32_t /*k*/) {}
  void chose(int32_t /*vertex*/) {}
};

// The cost alone of a vertex, where the predecessors are not wanted: half
// the memory of a way, and half the pages to touch.
struct cost_only {
  int64_t cout;
};

inline void set_prec(way& w, int32_t v) { w.prec = v; }
inline void set_prec(cost_only& /*w*/, int32_t /*v*/) {}

// Offers every arc leaving `actual`, in file order, reading the cost of
// `actual` afresh at each arc since a self loop may have just lowered it. A
// vertex that gets a cost of -1 counts as not reached, as it cannot be told
// from one that no path reaches.
template <typename Way, typename Heap, typename Recorder>
void expand(int32_t actual, const out_arcs& g, std::vector<Way>& chemin, const bool* CC, Heap& heap, Recorder& record) {
  const auto from = static_cast<std::size_t>(actual);
  for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
    const out_arc arc = g.arcs[k];
    const int64_t tmp = saturating_add(chemin[from].cout, arc.val);
    Way& to = chemin[static_cast<std::size_t>(arc.term)];
    if (to.cout != -1 && to.cout <= tmp) continue;
    record.lowered(arc.term, to.cout, tmp, g, k);
    to.cout = tmp;
    set_prec(to, actual);
    if (tmp != -1 && !CC[static_cast<std::size_t>(arc.term)]) push(heap, cost_entry{tmp, arc.term});
  }
}

// Moves to `actual` the cheapest vertex reached and not settled (of equally
// cheap ones, the one the heap takes out first); returns false if there is
// none. Entries whose vertex has been settled or has changed cost since are
// stale. With values of 0 or more, an entry whose cost is the lowest in the
// heap stays as it is until taken out: no cost can go below it, and a vertex
// has one entry of each cost. So the radix heap drops the stale ones as they
// reach its lowest bucket, and what coming() names there gets settled.
template <typename Way, typename Heap>
bool choose_next(Heap& heap, const std::vector<Way>& chemin, const bool* CC, int32_t& actual) {
  const auto live = [&chemin, CC](const cost_entry& e) {
    const auto v = static_cast<std::size_t>(e.vertex);
    // Both read, with no branch between them: see refill().
    return static_cast<bool>(!CC[v] & (chemin[v].cout == e.cost));
  };
  cost_entry top{};
  if (!pop_live(heap, live, top)) return false;
  actual = top.vertex;
  return true;
}

// Asks the processor to fetch, ahead of their passes, what the expansion of
// the next vertices to settle reads at random: the range of arcs of the
// ninth from now, the first arcs of the fifth, the costs of the targets of
// the second, whose arcs were asked for three passes before. Far enough
// ahead for each fetch to arrive before its pass, near enough for bucket 0
// to name the vertex. A guess that turns out wrong only wastes its fetches.
// Forced inline: GCC takes a function whose only work is to prefetch for one
// that does nothing, and drops its calls; inlined, the fetches stay.
template <typename Way, typename Heap>
[[gnu::always_inline]] inline void prefetch_coming(const Heap& heap, const out_arcs& g,
                                                   const std::vector<Way>& chemin) {
#if defined(__GNUC__) || defined(__clang__)
  const int32_t ninth = coming(heap, 8);
  if (ninth >= 0) __builtin_prefetch(&g.first[static_cast<std::size_t>(ninth)]);
  const int32_t fifth = coming(heap, 4);
  if (fifth >= 0) __builtin_prefetch(&g.arcs[g.first[static_cast<std::size_t>(fifth)]]);
  const int32_t second = coming(heap, 1);
  if (second < 0) return;
  const auto v = static_cast<std::size_t>(second);
  for (uint32_t k = g.first[v]; k < g.first[v + 1]; ++k) {
    __builtin_prefetch(&chemin[static_cast<std::size_t>(g.arcs[k].term)]);
  }
#else
  (void)heap;
  (void)g;
  (void)chemin;
#endif
}

// Settles `enter`, then runs the passes of expansion and choice: each pass
// expands `actual` and settles the vertex it chooses. The passes stop when no
// vertex is left to choose, so every settled vertex is expanded exactly once,
// in at most nbSommets passes.
// The heap's room is made once: each arc pushes one entry at most.
template <typename Way, typename Heap, typename Recorder>
void settle_from(Heap& heap, const out_arcs& g, int32_t enter, std::vector<Way>& chemin, bool* CC, Recorder& record) {
  reserve(heap, grouped_count(g));
  CC[static_cast<std::size_t>(enter)] = true;
  chemin[static_cast<std::size_t>(enter)].cout = 0;
  set_prec(chemin[static_cast<std::size_t>(enter)], enter);
  int32_t actual = enter;
  for (;;) {
    record.expanded(actual);
    expand(actual, g, chemin, CC, heap, record);
    if (!choose_next(heap, chemin, CC, actual)) {
      record.chose(-1);
      return;
    }
    record.chose(actual);
    CC[static_cast<std::size_t>(actual)] = true;
    prefetch_coming(heap, g, chemin);
  }
}

// Whether the predecessors must be those of the passes, or only the costs
// and the flags.
enum class predecessors { exact, unused };

// Computes into `chemin` (n entries of cost -1, and predecessor -1 where they
// have one) and `CC` (n clear flags) the best paths from `enter`, telling
// `record` each step; returns false, leaving them so, if `enter` is outside 0
// to n - 1.
template <typename Way, typename Recorder>
bool settle_best_paths(const graphe& dj, std::size_t n, int32_t enter, std::vector<Way>& chemin, bool* CC,
                       predecessors wanted, Recorder& record) {
  if (enter < 0 || static_cast<std::size_t>(enter) >= n) return false;
  const out_arcs g = group_arcs_by_initial(dj, n, Recorder::wants_positions);
  if (g.has_negative) {
    cost_heap heap;
    settle_from(heap, g, enter, chemin, CC, record);
    return true;
  }
  // With no negative value no cost goes below the last one settled, so the
  // faster radix heap applies. Which of equally cheap vertices is settled
  // first can change a predecessor, but no cost and no flag: where the
  // predecessors are not wanted, the radix heap saves ordering the ties.
  if (wanted == predecessors::exact) {
    radix_heap<true> heap;
    settle_from(heap, g, enter, chemin, CC, record);
  } else {
    radix_heap<false> heap;
    settle_from(heap, g, enter, chemin, CC, record);
  }
  return true;
}

// The best paths from `enter` as meilleursChemins() returns them, with exact
// predecessors, telling `record` each step.
template <typename Recorder>
parcours best_paths(const graphe& dj, int32_t enter, Recorder& record) {
  const std::size_t n = vertex_count(dj);
  parcours p;
  p.enter = enter;
  p.chemin.assign(n, way{-1, -1});
  const std::unique_ptr<bool[]> CC(new bool[n]());
  p.enterInGraph = settle_best_paths(dj, n, enter, p.chemin, CC.get(), predecessors::exact, record);
  p.CC.assign(CC.get(), CC.get() + n);
  return p;
}

}  // namespace graphe_internal
