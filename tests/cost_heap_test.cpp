// The 4-ary heap against std::priority_queue with the same order: random
// pushes and pops with many equal costs and equal entries must take out
// exactly the same sequence.
#include "cost_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

using graphe_internal::cost_entry;
using graphe_internal::cost_heap;

// The order the heap must follow, written apart from the heap's own: by cost,
// then by vertex. std::priority_queue puts first the entry that no other comes
// after.
struct comes_after {
  bool operator()(const cost_entry& a, const cost_entry& b) const {
    return std::make_pair(a.cost, a.vertex) > std::make_pair(b.cost, b.vertex);
  }
};

struct HeapCase {
  const char* name;
  int64_t lowest_cost, highest_cost;
  int32_t vertices;
  int push_percent;  // of the steps, while the heap is not empty
};

const HeapCase kHeapCases[] = {
    {"many ties on a few costs and vertices", 0, 3, 4, 55},
    {"equal costs, vertices break every tie", 7, 7, 50, 60},
    {"wide costs", -1'000'000'000'000, 1'000'000'000'000, 1000, 50},
    {"mostly pushes, the heap grows deep", 0, 100, 30, 80},
    {"mostly pops, the heap often empties", 0, 10, 10, 30},
};

TEST(CostHeap, TakesOutWhatAPriorityQueueTakesOut) {
  for (const HeapCase& c : kHeapCases) {
    SCOPED_TRACE(c.name);
    std::mt19937_64 rng(4401);
    std::uniform_int_distribution<int64_t> cost(c.lowest_cost, c.highest_cost);
    std::uniform_int_distribution<int32_t> vertex(0, c.vertices - 1);
    std::uniform_int_distribution<int> percent(1, 100);
    cost_heap heap;
    std::priority_queue<cost_entry, std::vector<cost_entry>, comes_after> model;
    for (int step = 0; step < 20000; ++step) {
      ASSERT_EQ(empty(heap), model.empty());
      if (model.empty() || percent(rng) <= c.push_percent) {
        const cost_entry entry{cost(rng), vertex(rng)};
        push(heap, entry);
        model.push(entry);
        continue;
      }
      const cost_entry got = pop(heap);
      ASSERT_EQ(got.cost, model.top().cost) << "step " << step;
      ASSERT_EQ(got.vertex, model.top().vertex) << "step " << step;
      model.pop();
    }
    for (; !model.empty(); model.pop()) {
      ASSERT_FALSE(empty(heap));
      const cost_entry got = pop(heap);
      ASSERT_EQ(got.cost, model.top().cost);
      ASSERT_EQ(got.vertex, model.top().vertex);
    }
    EXPECT_TRUE(empty(heap));
  }
}

}  // namespace
