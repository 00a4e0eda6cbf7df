#include "plan/memory_need.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "main.h"

namespace {

graphe counts(int32_t nbSommets, int32_t nbArcs, std::size_t arcs_read) {
  graphe dj;
  dj.nbSommets = nbSommets;
  dj.nbArcs = nbArcs;
  dj.Initial.assign(arcs_read, 0);
  dj.Val.assign(arcs_read, 1);
  dj.Term.assign(arcs_read, 0);
  return dj;
}

struct RefusalCase {
  const char* name;
  graphe dj;
  uint64_t usable;  // bytes, or kNeed: exactly what the graph needs
  const char* refusal;
};

constexpr uint64_t kNeed = 0;

const RefusalCase kRefusals[] = {
    {"the sample fits", counts(5, 7, 7), 1'000'000, ""},
    {"exactly the need fits", counts(1000, 4000, 4000), kNeed, ""},
    {"two billion vertices", counts(2147483647, 0, 0), 16'000'000'000,
     "graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent 48 Go (2147483647 "
     "sommets, 0 arc)"},
    {"one byte short, the need rounded up", counts(1, 1, 1), 1,
     "graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent 1 Go (1 sommet, 1 arc)"},
    {"the arcs read are named", counts(3, 1, 2), 1,
     "graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent 1 Go (3 sommets, 2 arcs)"},
};

TEST(TooBigForMemory, RefusesAGraphWhoseBestPathsNeedMoreThanTheMachineHas) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    const uint64_t usable = c.usable == kNeed ? memoireMeilleursChemins(c.dj) : c.usable;
    EXPECT_EQ(too_big_for_memory(c.dj, usable), c.refusal);
  }
}

TEST(UsableMemory, IsSomeMemoryAndNoMoreThanHalfTheAddressSpace) {
  EXPECT_GT(usable_memory(), uint64_t{0});
  EXPECT_LE(usable_memory(), uint64_t{SIZE_MAX / 2});
}

}  // namespace
