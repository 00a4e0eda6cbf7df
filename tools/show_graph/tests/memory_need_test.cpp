#include "memory_need.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"

namespace {

struct NeedCase {
  const char* name;
  int32_t nbSommets;
  int32_t nbArcs;
  std::size_t arcs_read;
  uint64_t bytes;
};

// 24 bytes a vertex and 24 an arc considered: the arcs read up to the
// declared count.
const NeedCase kNeeds[] = {
    {"no vertex", 0, 0, 0, 0},
    {"a negative count", -3, -2, 4, 0},
    {"the sample", 5, 7, 7, 5 * 24 + 7 * 24},
    {"fewer arcs declared than read", 5, 2, 7, 5 * 24 + 2 * 24},
    {"more arcs declared than read", 5, 9, 7, 5 * 24 + 7 * 24},
    {"two billion vertices", 2147483647, 0, 0, uint64_t{2147483647} * 24},
};

TEST(BestPathsBytes, CountsTheVerticesAndTheArcsConsidered) {
  for (const NeedCase& c : kNeeds) {
    SCOPED_TRACE(c.name);
    graphe dj;
    dj.nbSommets = c.nbSommets;
    dj.nbArcs = c.nbArcs;
    dj.Initial.assign(c.arcs_read, 0);
    dj.Val.assign(c.arcs_read, 1);
    dj.Term.assign(c.arcs_read, 0);
    EXPECT_EQ(best_paths_bytes(dj), c.bytes);
  }
}

TEST(UsableMemory, IsSomeMemoryAndNoMoreThanHalfTheAddressSpace) {
  EXPECT_GT(usable_memory(), uint64_t{0});
  EXPECT_LE(usable_memory(), uint64_t{SIZE_MAX / 2});
}

}  // namespace
