// A 4-ary min-heap of (cost, vertex) pairs: the next vertex to settle is the
// cheapest one, the lowest-numbered of equally cheap ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct cost_entry {
  int64_t cost;
  int32_t vertex;
};

inline bool comes_before(const cost_entry& a, const cost_entry& b) {
  return a.cost < b.cost || (a.cost == b.cost && a.vertex < b.vertex);
}

inline void heap_push(std::vector<cost_entry>& heap, cost_entry entry) {
  std::size_t i = heap.size();
  heap.push_back(entry);
  while (i > 0) {
    const std::size_t parent = (i - 1) / 4;
    if (!comes_before(entry, heap[parent])) break;
    heap[i] = heap[parent];
    i = parent;
  }
  heap[i] = entry;
}

// Removes and returns the first entry; the heap must not be empty.
inline cost_entry heap_pop(std::vector<cost_entry>& heap) {
  const cost_entry top = heap.front();
  const cost_entry last = heap.back();
  heap.pop_back();
  const std::size_t size = heap.size();
  if (size == 0) return top;
  std::size_t i = 0;
  for (;;) {
    const std::size_t child = 4 * i + 1;
    if (child >= size) break;
    std::size_t best = child;
    const std::size_t stop = std::min(child + 4, size);
    for (std::size_t c = child + 1; c < stop; ++c) {
      if (comes_before(heap[c], heap[best])) best = c;
    }
    if (!comes_before(heap[best], last)) break;
    heap[i] = heap[best];
    i = best;
  }
  heap[i] = last;
  return top;
}
