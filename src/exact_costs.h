// The exact best costs as meilleursCheminsExacts() computes them, with the
// work after which its plain rounds give up made a parameter, so that tests
// can run either of its methods on any graph.
#pragma once

#include <cstdint>
#include <limits>

#include "main.h"

namespace graphe_internal {

// The plain rounds hand over to the passes in topological order once they
// have offered this many times as many arcs as the graph has (and as many
// again as it has vertices). On random graphs of 4 arcs a vertex they offer
// each arc about twice, 1.7 times the vertices and arcs, and finish; where a
// chain of negative arcs feeds much of the graph they would offer each arc
// about once for each vertex of the chain, and the passes, taking their
// costs as they stand, offer and look at each arc once or twice more.
inline constexpr uint64_t kOffersPerArc = 2;

// The arcs a search read: those it offered, by either method, and those the
// passes in topological order looked at to order their scans.
struct exact_work {
  uint64_t offered = 0;
  uint64_t looked = 0;
};

// meilleursCheminsExacts(dj, enter, budget), its plain rounds giving up after
// offers_per_arc * (nbSommets + arcs considered) arcs offered (0 runs the
// passes in topological order alone), the whole search after `budget` arcs
// offered or looked at; tells `work`, if given, the arcs it read.
cheminsExacts exact_costs(const graphe& dj, int32_t enter, uint64_t offers_per_arc,
                          uint64_t budget = std::numeric_limits<uint64_t>::max(), exact_work* work = nullptr);

}  // namespace graphe_internal
