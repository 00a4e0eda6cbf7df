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
#include <memory>
#include <utility>
#include <vector>

#include "cost_heap.h"

namespace graphe_internal {

// Buckets 1 to 64 hold their entries in chunks of kChunkEntries (a page
// each), all taken from blocks that reserve(), given how many entries can be
// in the heap at once, makes once: a bucket needs at most one chunk that is
// not full, and chunks emptied go back to be used again, so that the pages
// touched are about those of the entries in the heap at the most, and none is
// copied as a growing array would copy it.
inline constexpr std::size_t kChunkEntries = 256;
inline constexpr std::size_t kRadixBuckets = 65;

// The chunks that reserve(heap, entries) makes room for.
constexpr std::size_t chunks_for(std::size_t entries) { return entries / kChunkEntries + kRadixBuckets + 1; }

struct entry_chunks {
  std::vector<cost_entry*> chunks;  // in order of filling; the last one holds `in_last`
  std::size_t in_last = 0;
};

template <bool TiesByVertex>
struct radix_heap {
  std::vector<cost_entry> sorted;                     // bucket 0, sorted with TiesByVertex, lowest vertex last
  std::array<entry_chunks, kRadixBuckets> buckets;    // buckets 1 to 64; buckets[0] is unused
  std::vector<std::unique_ptr<cost_entry[]>> blocks;  // where the chunks lie; never filled in advance
  cost_entry* unused = nullptr;                       // the chunks of the last block not handed out yet
  std::size_t unused_chunks = 0;
  std::vector<cost_entry*> emptied;  // chunks handed out and emptied since
  std::vector<cost_entry> late;      // pushed at cost `last`: a heap, lowest vertex on top
  uint64_t last = 0;                 // the last cost taken out; no cost pushed may be lower
  std::size_t size = 0;
};

// Makes room once for `entries` entries in the heap at once, which must be
// empty and have no room yet: the memory is reserved, not written, so that
// pages never used are never touched. Without it, or beyond it, the heap
// makes room as it goes, a block at a time.
template <bool TiesByVertex>
void reserve(radix_heap<TiesByVertex>& heap, std::size_t entries) {
  const std::size_t chunks = chunks_for(entries);
  // Owned before it is kept, so that a failure to keep it frees it.
  std::unique_ptr<cost_entry[]> block(new cost_entry[chunks * kChunkEntries]);
  cost_entry* const first = block.get();
  heap.blocks.push_back(std::move(block));
  heap.unused = first;
  heap.unused_chunks = chunks;
}

template <bool TiesByVertex>
cost_entry* new_chunk(radix_heap<TiesByVertex>& heap) {
  if (!heap.emptied.empty()) {
    cost_entry* const chunk = heap.emptied.back();
    heap.emptied.pop_back();
    return chunk;
  }
  if (heap.unused_chunks == 0) reserve(heap, heap.size + kChunkEntries);
  cost_entry* const chunk = heap.unused;
  heap.unused += kChunkEntries;
  --heap.unused_chunks;
  return chunk;
}

template <bool TiesByVertex>
void add_to_bucket(radix_heap<TiesByVertex>& heap, unsigned i, cost_entry entry) {
  entry_chunks& b = heap.buckets[i];
  if (b.chunks.empty() || b.in_last == kChunkEntries) {
    b.chunks.push_back(new_chunk(heap));
    b.in_last = 0;
  }
  b.chunks.back()[b.in_last++] = entry;
}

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
  if (i > 0) {
    add_to_bucket(heap, i, entry);
    return;
  }
  if (!TiesByVertex) {
    heap.sorted.push_back(entry);
    return;
  }
  heap.late.push_back(entry);
  std::push_heap(heap.late.begin(), heap.late.end(), higher_vertex);
}

// Moves into bucket 0 the entries of the lowest cost, from the lowest bucket
// that holds any, and drops those that `live` refuses: asked once of an
// entry as its cost becomes the lowest, so that where an entry stays live or
// stale from then on, as in Dijkstra's passes with values of 0 or more,
// bucket 0 holds only entries that will be taken out and coming() sees them.
// Bucket 0 must be empty, and some other bucket not.
template <bool TiesByVertex, typename Live>
void refill(radix_heap<TiesByVertex>& heap, Live live) {
  std::vector<cost_entry>& sorted = heap.sorted;
  unsigned i = 1;
  while (heap.buckets[i].chunks.empty()) ++i;
  entry_chunks& from = heap.buckets[i];
  const auto entries_in = [&from](std::size_t c) { return c + 1 == from.chunks.size() ? from.in_last : kChunkEntries; };
  uint64_t lowest = static_cast<uint64_t>(from.chunks.front()[0].cost);
  for (std::size_t c = 0; c < from.chunks.size(); ++c) {
    const cost_entry* const chunk = from.chunks[c];
    for (std::size_t k = 0; k < entries_in(c); ++k) lowest = std::min(lowest, static_cast<uint64_t>(chunk[k].cost));
  }
  heap.last = lowest;
  // Every entry of bucket i now differs from `lowest` in a lower bit only;
  // each chunk read goes back to be used again.
  for (std::size_t c = 0; c < from.chunks.size(); ++c) {
    const cost_entry* const chunk = from.chunks[c];
    for (std::size_t k = 0; k < entries_in(c); ++k) {
      const unsigned to = bit_width(static_cast<uint64_t>(chunk[k].cost) ^ lowest);
      if (to == 0) {
        sorted.push_back(chunk[k]);
      } else {
        add_to_bucket(heap, to, chunk[k]);
      }
    }
    heap.emptied.push_back(from.chunks[c]);
  }
  from.chunks.clear();
  from.in_last = 0;
  // Kept without a branch on the answer, which would wait for each entry's
  // memory in turn: this way the reads `live` makes all go out at once.
  std::size_t kept = 0;
  for (const cost_entry& entry : sorted) {
    sorted[kept] = entry;
    kept += live(entry) ? 1 : 0;
  }
  heap.size -= sorted.size() - kept;
  sorted.resize(kept);
  if (TiesByVertex) std::sort(sorted.begin(), sorted.end(), higher_vertex);
}

// Removes into `top` an entry of the lowest cost that `live` accepts, the
// lowest vertex of equally cheap ones with TiesByVertex, dropping on the way
// the entries it refuses; returns false if none is left. Time: amortized
// O(64) moves per entry, and with TiesByVertex the sorting of each refilled
// bucket 0.
template <bool TiesByVertex, typename Live>
bool pop_live(radix_heap<TiesByVertex>& heap, Live live, cost_entry& top) {
  std::vector<cost_entry>& sorted = heap.sorted;
  std::vector<cost_entry>& late = heap.late;
  while (!empty(heap)) {
    if (sorted.empty() && (!TiesByVertex || late.empty())) {
      refill(heap, live);
      continue;
    }
    --heap.size;
    if (!TiesByVertex || late.empty() || (!sorted.empty() && sorted.back().vertex < late.front().vertex)) {
      top = sorted.back();
      sorted.pop_back();
    } else {
      top = late.front();
      std::pop_heap(late.begin(), late.end(), higher_vertex);
      late.pop_back();
    }
    if (live(top)) return true;
  }
  return false;
}

// Removes and returns an entry of the lowest cost, the lowest vertex of
// equally cheap ones with TiesByVertex; the heap must not be empty.
template <bool TiesByVertex>
cost_entry pop(radix_heap<TiesByVertex>& heap) {
  cost_entry top{};
  pop_live(
      heap, [](const cost_entry&) { return true; }, top);
  return top;
}

// The vertex of the entry that the `ahead`-th pop from now would take out
// of bucket 0 as it stands, or -1: the next vertices to settle, to fetch
// their memory ahead of time. A guess where an entry pushed later comes out
// first (with TiesByVertex, one pushed at the last cost for a lower vertex)
// or where bucket 0 holds entries `live` will refuse.
template <bool TiesByVertex>
int32_t coming(const radix_heap<TiesByVertex>& heap, std::size_t ahead) {
  if (ahead >= heap.sorted.size()) return -1;
  return heap.sorted[heap.sorted.size() - 1 - ahead].vertex;
}

}  // namespace graphe_internal
