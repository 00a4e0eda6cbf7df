// The arcs that the check of a description file has seen, by their two ends,
// to find a second arc between the same vertices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphe_internal {

// An open-addressing table of the arcs from one vertex to another, up to
// `most` of them, each with where it was seen. The table, which every arc
// probes, holds their ends alone, so that it stays small for the caches;
// where they were seen is kept in the order they came.
template <typename Place>
struct arc_pairs {
  std::vector<std::uint64_t> keys;  // the two ends of each arc, plus one; 0 for an empty slot
  std::vector<std::uint32_t> seen;  // per slot: the arc's index in `places`
  std::vector<Place> places;        // where each arc was seen, in order
};

// The slot of `key` among `mask` + 1: the product's high half, which every
// bit of both ends stirs, folded onto the low one. (The low bits of the
// product alone depend on the arc's end and barely on its start, which
// crowds the arcs into one vertex into a few runs of slots.)
inline std::size_t slot_of(std::uint64_t key, std::size_t mask) {
  const std::uint64_t product = key * 0x9E3779B97F4A7C15u;
  return static_cast<std::size_t>(product ^ (product >> 32)) & mask;
}

// Whether `arcs` arcs crowd `slots` slots: more than three in four taken,
// past which a probe would take long to find an empty one.
inline bool crowded(std::size_t arcs, std::size_t slots) { return arcs > slots / 4 * 3; }

// Gives the table, while it is empty, room for `arcs` arcs at once: slots
// and places are then made once, with none to copy and free as it grows.
template <typename Place>
void expect_arcs(arc_pairs<Place>& t, std::size_t arcs) {
  if (!t.places.empty()) return;
  std::size_t slots = 64;
  while (crowded(arcs, slots)) slots *= 2;
  t.keys.assign(slots, 0);
  t.seen.assign(slots, 0);
  t.places.reserve(arcs);
}

// Looks for an arc from `from` to `to`, vertices of 0 or more, among the
// first `most` ones: returns true and sets `at` to where it was seen, or
// returns false and, if there is room, adds it, seen at `at`.
template <typename Place>
bool seen_before(arc_pairs<Place>& t, int32_t from, int32_t to, Place& at, std::size_t most) {
  const std::uint64_t key = ((static_cast<std::uint64_t>(from) << 32) | static_cast<std::uint32_t>(to)) + 1;
  const std::size_t count = t.places.size();
  if (crowded(count + 1, t.keys.size()) && count < most) {
    std::vector<std::uint64_t> keys(t.keys.empty() ? 64 : 2 * t.keys.size(), 0);
    std::vector<std::uint32_t> seen(keys.size(), 0);
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
      if (t.keys[i] == 0) continue;
      std::size_t j = slot_of(t.keys[i], keys.size() - 1);
      while (keys[j] != 0) j = (j + 1) & (keys.size() - 1);
      keys[j] = t.keys[i];
      seen[j] = t.seen[i];
    }
    t.keys.swap(keys);
    t.seen.swap(seen);
  }
  if (t.keys.empty()) return false;
  const std::size_t mask = t.keys.size() - 1;
  std::size_t j = slot_of(key, mask);
  while (t.keys[j] != 0) {
    if (t.keys[j] == key) {
      at = t.places[t.seen[j]];
      return true;
    }
    j = (j + 1) & mask;
  }
  if (count < most) {
    t.keys[j] = key;
    t.seen[j] = static_cast<std::uint32_t>(count);
    t.places.push_back(at);
  }
  return false;
}

}  // namespace graphe_internal
