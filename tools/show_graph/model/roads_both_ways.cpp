/*
 * Rebuilds the arc arrays in two groups split at the declared count, each followed by its returns,
 * while a parallel array links the two directions of a road. The old arrays are read until both
 * groups are done, so the new ones are moved in last.
 */
#include "model/roads_both_ways.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::vector<std::size_t> add_return_arcs(graphe& dj) {
  const std::size_t read = nombreArcsLus(dj);
  // A negative declared count gives an empty first group, and one above the arcs read stops at
  // those.
  const std::size_t counted = std::min(read, static_cast<std::size_t>(std::max(dj.nbArcs, 0)));
  std::vector<int32_t> initial, term, val;
  std::vector<std::size_t> other;
  initial.reserve(2 * read);
  term.reserve(2 * read);
  val.reserve(2 * read);
  other.reserve(2 * read);
  // One group: its arcs as read, then the way back of each but a loop.
  const auto add_group = [&](std::size_t first, std::size_t last) {
    const std::size_t start = initial.size();
    for (std::size_t k = first; k < last; ++k) {
      initial.push_back(dj.Initial[k]);
      term.push_back(dj.Term[k]);
      val.push_back(dj.Val[k]);
      other.push_back(kNoOtherWay);
    }
    std::size_t returns = 0;
    for (std::size_t k = first; k < last; ++k) {
      if (dj.Initial[k] == dj.Term[k]) continue;
      // Arcs 0 to 1, 1 to 1 and 1 to 2 land at 0, 1, 2 and their returns at 3 and 4, so other
      // becomes 3, none, 4, 0, 2.
      const std::size_t there = start + (k - first);
      other[there] = initial.size();
      other.push_back(there);
      initial.push_back(dj.Term[k]);
      term.push_back(dj.Initial[k]);
      val.push_back(dj.Val[k]);
      ++returns;
    }
    return returns;
  };
  const std::size_t returns_counted = add_group(0, counted);
  add_group(counted, read);
  dj.Initial = std::move(initial);
  dj.Term = std::move(term);
  dj.Val = std::move(val);
  if (dj.nbArcs > 0) {
    // Summed in 64 bits, then capped, so the 32-bit count cannot overflow.
    const int64_t grown = int64_t{dj.nbArcs} + static_cast<int64_t>(returns_counted);
    dj.nbArcs = static_cast<int32_t>(std::min<int64_t>(grown, std::numeric_limits<int32_t>::max()));
  }
  return other;
}
