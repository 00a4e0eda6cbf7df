// A radix heap of (cost, vertex) pairs, for costs that never go below the
// last one taken out, as in Dijkstra's method with values of 0 or more. An
// entry sits in the bucket of the highest bit in which its cost differs from
// the last cost taken out; taking out refills bucket 0 from the first
// non-empty bucket. Each entry moves down at most 64 times, and buckets are
// read and written in order, which suits the cache far better than a tree.
//
// With TiesByVertex, of equally cheap entries the lowest vertex comes out
// first, as from cost_heap: a refilled bucket 0 is sorted on the vertex, and
// the entries pushed at the last cost while it empties wait in a binary heap
// beside it. Without, equally cheap entries come out in any order, which
// saves the sorting.
//
// Time: push O(1); pop O(log C) amortized, C the largest cost pushed (log C
// at most 64): each entry moves down at most once a bit of C, and a refill
// scans at most 65 buckets. With TiesByVertex, add the sorting of each
// refilled bucket 0 and O(log k) a push at the last cost, k such entries.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cost_heap.h"

namespace graphe_internal {

template <bool TiesByVertex>
struct radix_heap {
  std::array<std::vector<cost_entry>, 65> buckets;  // bucket 0 sorted, lowest vertex last
  std::vector<cost_entry> late;                     // pushed at cost `last`: a heap, lowest vertex on top
  uint64_t last = 0;                                // the last cost taken out; no cost pushed may be lower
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

inline bool higher_vertex(const cost_entry& a, const cost_entry& b) { return a.vertex > b.vertex; }

template <bool TiesByVertex>
bool empty(const radix_heap<TiesByVertex>& heap) {
  return heap.size == 0;
}

// `entry.cost` must be 0 or more, and not below the last cost taken out.
// Time: O(1), or with TiesByVertex O(log k) for the k entries pushed at the
// last cost.
template <bool TiesByVertex>
void push(radix_heap<TiesByVertex>& heap, cost_entry entry) {
  ++heap.size;
  const unsigned i = bit_width(static_cast<uint64_t>(entry.cost) ^ heap.last);
  if (i > 0 || !TiesByVertex) {
    heap.buckets[i].push_back(entry);
    return;
  }
  heap.late.push_back(entry);
  std::push_heap(heap.late.begin(), heap.late.end(), higher_vertex);
}

// Removes and returns an entry of the lowest cost, the lowest vertex of
// equally cheap ones with TiesByVertex; the heap must not be empty. Time:
// amortized O(64) moves per entry, and with TiesByVertex the sorting of each
// refilled bucket 0.
template <bool TiesByVertex>
cost_entry pop(radix_heap<TiesByVertex>& heap) {
  std::vector<cost_entry>& sorted = heap.buckets[0];
  std::vector<cost_entry>& late = heap.late;
  if (sorted.empty() && (!TiesByVertex || late.empty())) {
    std::size_t i = 1;
    while (heap.buckets[i].empty()) ++i;
    std::vector<cost_entry>& from = heap.buckets[i];
    uint64_t lowest = static_cast<uint64_t>(from.front().cost);
    for (const cost_entry& e : from) lowest = std::min(lowest, static_cast<uint64_t>(e.cost));
    heap.last = lowest;
    // Every entry of bucket i now differs from `lowest` in a lower bit only.
    for (const cost_entry& e : from) heap.buckets[bit_width(static_cast<uint64_t>(e.cost) ^ lowest)].push_back(e);
    from.clear();
    if (TiesByVertex) std::sort(sorted.begin(), sorted.end(), higher_vertex);
  }
  --heap.size;
  cost_entry top;
  if (!TiesByVertex || late.empty() || (!sorted.empty() && sorted.back().vertex < late.front().vertex)) {
    top = sorted.back();
    sorted.pop_back();
  } else {
    top = late.front();
    std::pop_heap(late.begin(), late.end(), higher_vertex);
    late.pop_back();
  }
  return top;
}

}  // namespace graphe_internal
