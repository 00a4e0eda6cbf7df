// The sum of a cost and an arc's value, as every best path operation makes it.
#pragma once

#include <cstdint>
#include <limits>

namespace graphe_internal {

// Costs saturate: wrapping would turn a huge cost into a negative one.
inline int64_t saturating_add(int64_t cost, int32_t val) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (val > 0 && cost > kMax - val) return kMax;
  if (val < 0 && cost < kMin - val) return kMin;
  return cost + val;
}

}  // namespace graphe_internal
