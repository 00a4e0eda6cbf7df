// A radix heap of (cost, vertex) pairs, for costs that never go below the
// last one taken out, as in Dijkstra's method with values of 0 or more. An
// entry sits in the bucket of the highest bit in which its cost differs from
// the last cost taken out; taking out refills bucket 0 from the first
// non-empty bucket. Each entry moves down at most 64 times, and buckets are
// read and written in order, which suits the cache far better than a tree.
// Among equal costs it takes out any entry first.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cost_heap.h"

namespace graphe_internal {

struct radix_heap {
  std::array<std::vector<cost_entry>, 65> buckets;
  uint64_t last = 0;  // the last cost taken out; no cost pushed may be lower
  std::size_t size = 0;
};

// The number of bits needed to write `x`: 0 for 0, 64 for the top bit set.
inline unsigned bit_width(uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
  return x == 0 ? 0 : 64 - static_cast<unsigned>(__builtin_clzll(x));
#else
  unsigned width = 0;
  for (; x != 0; x >>= 1) ++width;
  return width;
#endif
}

inline bool empty(const radix_heap& heap) { return heap.size == 0; }

// `entry.cost` must be 0 or more, and not below the last cost taken out.
inline void push(radix_heap& heap, cost_entry entry) {
  heap.buckets[bit_width(static_cast<uint64_t>(entry.cost) ^ heap.last)].push_back(entry);
  ++heap.size;
}

// Removes and returns an entry of the lowest cost; the heap must not be empty.
inline cost_entry pop(radix_heap& heap) {
  if (heap.buckets[0].empty()) {
    std::size_t i = 1;
    while (heap.buckets[i].empty()) ++i;
    std::vector<cost_entry>& from = heap.buckets[i];
    uint64_t lowest = static_cast<uint64_t>(from.front().cost);
    for (const cost_entry& e : from) lowest = std::min(lowest, static_cast<uint64_t>(e.cost));
    heap.last = lowest;
    // Every entry of bucket i now differs from `lowest` in a lower bit only.
    for (const cost_entry& e : from) heap.buckets[bit_width(static_cast<uint64_t>(e.cost) ^ lowest)].push_back(e);
    from.clear();
  }
  const cost_entry top = heap.buckets[0].back();
  heap.buckets[0].pop_back();
  --heap.size;
  return top;
}

}  // namespace graphe_internal
