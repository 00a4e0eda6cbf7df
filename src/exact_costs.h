// The exact best costs as meilleursCheminsExacts() computes them, with the
// work after which its plain rounds give up made a parameter, so that tests
// can run either of its methods on any graph.
#pragma once

#include <cstdint>
#include <limits>

#include "main.h"

namespace graphe_internal {

// The plain rounds give up, and the rounds with the disassembly of subtrees
// start again, once the plain rounds have offered this many times as many
// arcs as the graph has (and as many again as it has vertices). On random
// graphs they offer each arc one to three times, more the more arcs a vertex
// has (3.1 at 16 a vertex); on a grid with potentials, 19 times, where the
// disassembly of subtrees takes less than they would.
inline constexpr uint64_t kOffersPerArc = 5;

// meilleursCheminsExacts(dj, enter, budget), its plain rounds giving up after
// offers_per_arc * (nbSommets + arcs considered) arcs offered (0 runs the
// rounds with disassembly alone), the whole search after `budget`.
cheminsExacts exact_costs(const graphe& dj, int32_t enter, uint64_t offers_per_arc,
                          uint64_t budget = std::numeric_limits<uint64_t>::max());

}  // namespace graphe_internal
