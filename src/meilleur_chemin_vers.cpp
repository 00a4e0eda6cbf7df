#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "arcs.h"
#include "main.h"
#include "out_arcs.h"
#include "passes.h"
#include "radix_heap.h"
#include "saturating_add.h"

namespace {

using graphe_internal::cost_entry;
using graphe_internal::out_arc;
using graphe_internal::out_arcs;
using graphe_internal::saturating_add;

// No cost goes past 2^62 (fewer than 2^31 arcs of values below 2^31), nor
// may a bound, so that a cost plus a bound fits 64 bits.
constexpr int64_t kMaxBound = int64_t{1} << 62;

// Whether `bornes` can guide a search of `n` vertices towards `cible`: one
// bound a vertex, each from 0 to kMaxBound, 0 at `cible`. Their consistency
// on the arcs is checked on each arc the search looks at.
bool bounds_usable(const std::vector<int64_t>& bornes, std::size_t n, int32_t cible) {
  if (bornes.size() != n || bornes[static_cast<std::size_t>(cible)] != 0) return false;
  return std::all_of(bornes.begin(), bornes.end(), [](int64_t b) { return b >= 0 && b <= kMaxBound; });
}

// Dijkstra's passes from `enter` on the arcs `g` of values 0 or more, the
// vertices taken out in the order of their cost plus their bound in
// `bound` (0 for all without Bounded), up to `cible`, into `chemin` (n entries of
// -1, -1) and `CC` (n clear flags); counts in `settled` the vertices
// settled. Returns false as soon as an arc breaks the consistency of the
// bounds, which the radix heap needs: no key pushed may be below the last
// one taken out.
template <bool Bounded>
bool search(const out_arcs& g, int32_t enter, int32_t cible, const int64_t* bound, std::vector<way>& chemin, bool* CC,
            uint64_t& settled) {
  const auto h = [bound](std::size_t v) { return Bounded ? bound[v] : int64_t{0}; };
  graphe_internal::radix_heap<false> heap;
  graphe_internal::reserve(heap, graphe_internal::grouped_count(g));
  const auto start = static_cast<std::size_t>(enter);
  chemin[start] = way{0, enter};
  CC[start] = true;
  settled = 1;
  const auto live = [&chemin, CC, &h](const cost_entry& e) {
    const auto v = static_cast<std::size_t>(e.vertex);
    return !CC[v] && chemin[v].cout + h(v) == e.cost;
  };
  for (int32_t actual = enter; actual != cible;) {
    const auto from = static_cast<std::size_t>(actual);
    const int64_t bound_from = h(from);
    for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
      const out_arc arc = g.arcs[k];
      const auto to = static_cast<std::size_t>(arc.term);
      const int64_t bound_to = h(to);
      if (Bounded && bound_from - arc.val > bound_to) return false;
      const int64_t tmp = saturating_add(chemin[from].cout, arc.val);
      if (chemin[to].cout != -1 && chemin[to].cout <= tmp) continue;
      chemin[to] = way{tmp, actual};
      if (!CC[to]) graphe_internal::push(heap, cost_entry{tmp + bound_to, arc.term});
    }
    cost_entry top{};
    if (!graphe_internal::pop_live(heap, live, top)) return true;
    actual = top.vertex;
    CC[static_cast<std::size_t>(actual)] = true;
    ++settled;
  }
  return true;
}

// The result for `cible` of the passes that left `p`.
void take_target(const parcours& p, int32_t cible, trajet& t) {
  t.cout = p.chemin[static_cast<std::size_t>(cible)].cout;
  t.etat = cheminVers(p, cible, t.sommets);
}

}  // namespace

trajet meilleurCheminVers(const graphe& dj, int32_t enter, int32_t cible, const std::vector<int64_t>& bornes) {
  const std::size_t n = graphe_internal::vertex_count(dj);
  trajet t;
  const auto in_graph = [n](int32_t v) { return v >= 0 && static_cast<std::size_t>(v) < n; };
  if (!in_graph(enter) || !in_graph(cible)) return t;
  t.dansLeGraphe = true;
  const out_arcs g = graphe_internal::group_arcs_by_initial(dj, n);
  parcours p;
  p.enter = enter;
  p.enterInGraph = true;
  p.chemin.assign(n, way{-1, -1});
  const std::unique_ptr<bool[]> CC(new bool[n]());
  if (g.has_negative) {
    graphe_internal::no_record none;
    graphe_internal::cost_heap heap;
    graphe_internal::settle_from(heap, g, enter, p.chemin, CC.get(), none);
    for (std::size_t v = 0; v < n; ++v) t.sommetsFixes += CC[v] ? 1 : 0;
    take_target(p, cible, t);
    return t;
  }
  t.bornesSuivies = bounds_usable(bornes, n, cible) &&
                    search<true>(g, enter, cible, bornes.data(), p.chemin, CC.get(), t.sommetsFixes);
  if (!t.bornesSuivies) {
    // Bounds that broke on an arc may have settled vertices out of order:
    // the search starts again from nothing.
    p.chemin.assign(n, way{-1, -1});
    std::fill(CC.get(), CC.get() + n, false);
    search<false>(g, enter, cible, nullptr, p.chemin, CC.get(), t.sommetsFixes);
  }
  take_target(p, cible, t);
  return t;
}
