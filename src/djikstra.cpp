#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "arcs.h"
#include "console.h"
#include "cost_heap.h"
#include "main.h"
#include "out_arcs.h"
#include "radix_heap.h"

namespace {

using graphe_internal::append_decimal;
using graphe_internal::append_text;
using graphe_internal::cost_entry;
using graphe_internal::cost_heap;
using graphe_internal::group_arcs_by_initial;
using graphe_internal::kMaxDecimal;
using graphe_internal::out_arc;
using graphe_internal::out_arcs;
using graphe_internal::print_line;
using graphe_internal::radix_heap;

// Costs saturate: wrapping would turn a huge cost into a negative one.
int64_t saturating_add(int64_t cost, int32_t val) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (val > 0 && cost > kMax - val) return kMax;
  if (val < 0 && cost < kMin - val) return kMin;
  return cost + val;
}

// Offers every arc leaving `actual`, in file order, reading the cost of
// `actual` afresh at each arc since a self loop may have just lowered it. A
// vertex that gets a cost of -1 counts as not reached, as it cannot be told
// from one that no path reaches.
template <typename Heap>
void expand(int32_t actual, const out_arcs& g, std::vector<way>& chemin, const bool* CC, Heap& heap) {
  const auto from = static_cast<std::size_t>(actual);
  for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
    const out_arc arc = g.arcs[k];
    const int64_t tmp = saturating_add(chemin[from].cout, arc.val);
    way& to = chemin[static_cast<std::size_t>(arc.term)];
    if (to.cout != -1 && to.cout <= tmp) continue;
    to.cout = tmp;
    to.prec = actual;
    if (tmp != -1 && !CC[static_cast<std::size_t>(arc.term)]) push(heap, cost_entry{tmp, arc.term});
  }
}

// Moves to `actual` the cheapest vertex reached and not settled (of equally
// cheap ones, the one the heap takes out first); returns false if there is
// none. Entries whose vertex has been settled or has changed cost since are
// stale.
template <typename Heap>
bool choose_next(Heap& heap, const std::vector<way>& chemin, const bool* CC, int32_t& actual) {
  while (!empty(heap)) {
    const cost_entry top = pop(heap);
    const auto v = static_cast<std::size_t>(top.vertex);
    if (!CC[v] && chemin[v].cout == top.cost) {
      actual = top.vertex;
      return true;
    }
  }
  return false;
}

// Settles `enter`, then runs the passes of expansion and choice: each pass
// expands `actual` and settles the vertex it chooses. The passes stop when no
// vertex is left to choose, so every settled vertex is expanded exactly once,
// in at most nbSommets passes.
template <typename Heap>
void settle_from(Heap& heap, const out_arcs& g, int32_t enter, std::vector<way>& chemin, bool* CC) {
  CC[static_cast<std::size_t>(enter)] = true;
  chemin[static_cast<std::size_t>(enter)] = way{0, enter};
  int32_t actual = enter;
  for (;;) {
    expand(actual, g, chemin, CC, heap);
    if (!choose_next(heap, chemin, CC, actual)) return;
    CC[static_cast<std::size_t>(actual)] = true;
  }
}

// Whether the predecessors must be those of the passes, or only the costs
// and the flags.
enum class predecessors { exact, unused };

// Computes into `chemin` (n entries of -1, -1) and `CC` (n clear flags) the
// best paths from `enter`; returns false, leaving them so, if `enter` is
// outside 0 to n - 1.
bool settle_best_paths(const graphe& dj, std::size_t n, int32_t enter, std::vector<way>& chemin, bool* CC,
                       predecessors wanted) {
  if (enter < 0 || static_cast<std::size_t>(enter) >= n) return false;
  const out_arcs g = group_arcs_by_initial(dj, n);
  if (g.has_negative) {
    cost_heap heap;
    settle_from(heap, g, enter, chemin, CC);
    return true;
  }
  // With no negative value no cost goes below the last one settled, so the
  // faster radix heap applies. Which of equally cheap vertices is settled
  // first can change a predecessor, but no cost and no flag: where the
  // predecessors are not wanted, the radix heap saves ordering the ties.
  if (wanted == predecessors::exact) {
    radix_heap<true> heap;
    settle_from(heap, g, enter, chemin, CC);
  } else {
    radix_heap<false> heap;
    settle_from(heap, g, enter, chemin, CC);
  }
  return true;
}

std::size_t vertex_count(const graphe& dj) { return dj.nbSommets > 0 ? static_cast<std::size_t>(dj.nbSommets) : 0; }

void print_costs(const std::vector<way>& chemin) {
  for (std::size_t j = 0; j < chemin.size(); ++j) printMeilleurChemin(static_cast<int32_t>(j), chemin[j].cout);
}

}  // namespace

parcours meilleursChemins(const graphe& dj, int32_t enter) {
  const std::size_t n = vertex_count(dj);
  parcours p;
  p.enter = enter;
  p.chemin.assign(n, way{-1, -1});
  const std::unique_ptr<bool[]> CC(new bool[n]());
  p.enterInGraph = settle_best_paths(dj, n, enter, p.chemin, CC.get(), predecessors::exact);
  p.CC.assign(CC.get(), CC.get() + n);
  return p;
}

bool djikstra(graphe& dj, int32_t enter) {
  const std::size_t n = vertex_count(dj);
  // The new flags replace the old ones only once nothing more can throw, so
  // that an allocation that fails leaves the record as it was.
  std::unique_ptr<bool[]> CC(new bool[n]());
  std::vector<way> chemin(n, way{-1, -1});
  // The predecessors are neither printed nor kept.
  const bool starts = n == 0 || settle_best_paths(dj, n, enter, chemin, CC.get(), predecessors::unused);
  delete[] dj.CC;
  dj.CC = CC.release();
  print_costs(chemin);
  return starts;
}

void printMeilleurChemin(int32_t v, int64_t cout) {
  constexpr std::string_view kLabel = " Meilleurs chemin : ";
  char line[kLabel.size() + kMaxDecimal + 3 + kMaxDecimal + 1];
  char* const end = line + sizeof line;
  char* out = append_text(line, end, kLabel);
  out = append_decimal(out, end, v);
  out = append_text(out, end, " = ");
  out = append_decimal(out, end, cout);
  out = append_text(out, end, "\n");
  print_line(std::string_view(line, static_cast<std::size_t>(out - line)));
}

uint64_t memoireMeilleursChemins(const graphe& dj) {
  // Per vertex: its way, its flag (and the flag meilleursChemins returns, a
  // bit of a byte) and its offset among the grouped arcs; per arc considered:
  // its grouped copy and the heap entry it may push.
  constexpr uint64_t kPerVertex = sizeof(way) + 2 * sizeof(bool) + sizeof(uint32_t);
  constexpr uint64_t kPerArc = sizeof(out_arc) + sizeof(cost_entry);
  const uint64_t vertices = vertex_count(dj);
  return vertices * kPerVertex + graphe_internal::arcs_considered(dj) * kPerArc;
}
