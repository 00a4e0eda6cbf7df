#include <cstdint>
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
  etapesDijkstra d;
  step_record record{&d.etapes};
  d.fin = graphe_internal::best_paths(dj, enter, record);
  return d;
}
