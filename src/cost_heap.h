// A 4-ary min-heap of (cost, vertex) pairs: the next vertex to settle is the
// cheapest one, the lowest-numbered of equally cheap ones.
// Time: push O(log n), pop O(log n) for n entries (a tree log4 n deep, pop
// comparing up to 4 children a level).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphe_internal {

struct cost_entry {
  int64_t cost;
  int32_t vertex;
};

struct cost_heap {
  std::vector<cost_entry> entries;
};

inline bool comes_before(const cost_entry& a, const cost_entry& b) {
  return a.cost < b.cost || (a.cost == b.cost && a.vertex < b.vertex);
}

inline bool empty(const cost_heap& heap) { return heap.entries.empty(); }

// Makes room once for `entries` entries at once: reserved, not written, so
// that pages never used are never touched, and none copied as the heap grows.
inline void reserve(cost_heap& heap, std::size_t entries) { heap.entries.reserve(entries); }

// The next vertex to settle is not known ahead in this heap without the cost
// of looking: -1.
inline int32_t coming(const cost_heap& /*heap*/, std::size_t /*ahead*/) { return -1; }

inline void push(cost_heap& heap, cost_entry entry) {
  std::vector<cost_entry>& h = heap.entries;
  std::size_t i = h.size();
  h.push_back(entry);
  while (i > 0) {
    const std::size_t parent = (i - 1) / 4;
    if (!comes_before(entry, h[parent])) break;
    h[i] = h[parent];
    i = parent;
  }
  h[i] = entry;
}

// Removes and returns the first entry; the heap must not be empty.
inline cost_entry pop(cost_heap& heap) {
  std::vector<cost_entry>& h = heap.entries;
  const cost_entry top = h.front();
  const cost_entry last = h.back();
  h.pop_back();
  const std::size_t size = h.size();
  if (size == 0) return top;
  std::size_t i = 0;
  for (;;) {
    const std::size_t child = 4 * i + 1;
    if (child >= size) break;
    std::size_t best = child;
    const std::size_t stop = std::min(child + 4, size);
    for (std::size_t c = child + 1; c < stop; ++c) {
      if (comes_before(h[c], h[best])) best = c;
    }
    if (!comes_before(h[best], last)) break;
    h[i] = h[best];
    i = best;
  }
  h[i] = last;
  return top;
}

// Removes into `top` the first entry that `live` accepts, dropping those
// before it; returns false if none is left.
template <typename Live>
bool pop_live(cost_heap& heap, Live live, cost_entry& top) {
  while (!empty(heap)) {
    top = pop(heap);
    if (live(top)) return true;
  }
  return false;
}

}  // namespace graphe_internal
