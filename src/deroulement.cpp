#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "arcs.h"
#include "main.h"
#include "out_arcs.h"
#include "passes.h"

namespace {

using graphe_internal::out_arcs;

// Keeps each step of the passes as deroulement() returns them; the arc that
// lowers a cost is named by its position in the record, which the grouped
// arcs keep for it.
struct step_record {
  static constexpr bool wants_positions = true;
  std::vector<etape>* etapes;

  void expanded(int32_t actual) { etapes->push_back(etape{actual, {}, -1}); }
  void lowered(int32_t vertex, int64_t before, int64_t after, const out_arcs& g, uint32_t k) {
    etapes->back().baisses.push_back(baisse{vertex, static_cast<int32_t>(g.positions[k]), before, after});
  }
  void chose(int32_t vertex) { etapes->back().choisi = vertex; }
};

}  // namespace

etapesDijkstra deroulement(const graphe& dj, int32_t enter) {
  const std::size_t n = graphe_internal::vertex_count(dj);
  etapesDijkstra d;
  parcours& p = d.fin;
  p.enter = enter;
  p.chemin.assign(n, way{-1, -1});
  const std::unique_ptr<bool[]> CC(new bool[n]());
  step_record record{&d.etapes};
  p.enterInGraph = graphe_internal::settle_best_paths(dj, n, enter, p.chemin, CC.get(),
                                                      graphe_internal::predecessors::exact, record);
  p.CC.assign(CC.get(), CC.get() + n);
  return d;
}
