// The arcs of a record as the operations see them.
#pragma once

#include <algorithm>
#include <cstddef>

#include "main.h"

namespace graphe_internal {

// The number of arcs read: those present in all three sequences, should a
// caller have left them with different lengths.
inline std::size_t arcs_read(const graphe& dj) { return std::min({dj.Initial.size(), dj.Term.size(), dj.Val.size()}); }

}  // namespace graphe_internal
