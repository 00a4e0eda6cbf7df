// The radix heap against std::priority_queue on monotone costs, each pushed
// cost at least the last one taken out, as Dijkstra's method pushes them with
// values of 0 or more: every pop must give the lowest cost (of equal ones any
// entry, or the lowest vertex where ties are ordered), and an entry that was
// pushed and is not out yet.
#include "radix_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "cost_heap.h"

namespace {

using graphe_internal::coming;
using graphe_internal::cost_entry;
using graphe_internal::pop_live;
using graphe_internal::radix_heap;

constexpr int64_t kMaxCost = std::numeric_limits<int64_t>::max();

// How far above the last cost taken out the next pushed cost lies.
struct RadixCase {
  const char* name;
  int64_t widest_step;
  int push_percent;  // of the steps, while the heap is not empty
};

const RadixCase kRadixCases[] = {
    {"many ties", 2, 55},                            // steps of 0 to 2
    {"steps as the benchmark's values", 1000, 60},   // 0 to 1000
    {"steps across all 64 bits", kMaxCost, 50},      // saturating at the largest cost
    {"mostly pushes", 50, 85},                       // the buckets fill up
    {"mostly pops, the heap often empties", 5, 30},  // refills from few entries
};

int64_t capped_sum(int64_t a, int64_t b) { return a > kMaxCost - b ? kMaxCost : a + b; }

// Runs every case on radix_heap<TiesByVertex>; with TiesByVertex each pop
// must also give the lowest vertex of the lowest cost, as the queue does.
template <bool TiesByVertex>
void expect_priority_queue_order() {
  for (const RadixCase& c : kRadixCases) {
    SCOPED_TRACE(c.name);
    std::mt19937_64 rng(7702);
    std::uniform_int_distribution<int64_t> step_size(0, c.widest_step);
    std::uniform_int_distribution<int32_t> vertex(0, 20);
    std::uniform_int_distribution<int> percent(1, 100);
    radix_heap<TiesByVertex> heap;
    using entry = std::pair<int64_t, int32_t>;  // cost, vertex
    std::priority_queue<entry, std::vector<entry>, std::greater<>> model;
    std::map<entry, int> inside;  // entries pushed and not taken out, by count
    int64_t last = 0;
    const auto take_out = [&](int step) {
      const cost_entry got = pop(heap);
      ASSERT_EQ(got.cost, model.top().first) << "step " << step;
      if (TiesByVertex) {
        ASSERT_EQ(got.vertex, model.top().second) << "step " << step;
      }
      model.pop();
      const auto found = inside.find({got.cost, got.vertex});
      ASSERT_NE(found, inside.end()) << "step " << step << ": an entry never pushed";
      if (--found->second == 0) inside.erase(found);
      last = got.cost;
    };
    for (int step = 0; step < 20000; ++step) {
      ASSERT_EQ(empty(heap), model.empty());
      if (model.empty() || percent(rng) <= c.push_percent) {
        // A cost of the largest 64-bit value now and then, where saturated
        // costs end.
        const int64_t cost = percent(rng) <= 2 ? kMaxCost : capped_sum(last, step_size(rng));
        const cost_entry pushed{cost, vertex(rng)};
        push(heap, pushed);
        model.push({pushed.cost, pushed.vertex});
        ++inside[{pushed.cost, pushed.vertex}];
        continue;
      }
      take_out(step);
      if (::testing::Test::HasFatalFailure()) return;
    }
    while (!model.empty()) {
      ASSERT_FALSE(empty(heap));
      take_out(-1);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(empty(heap));
    EXPECT_TRUE(inside.empty());
  }
}

TEST(RadixHeap, TakesOutTheLowestCostAsAPriorityQueueDoes) { expect_priority_queue_order<false>(); }

TEST(RadixHeap, TakesOutTheLowestVertexOfEqualCostsWhenAsked) { expect_priority_queue_order<true>(); }

// Pushes and pops as Dijkstra's passes make them: a vertex is pushed only at
// a cost below its last one and while not settled, and settled when taken
// out; an entry is live while its vertex is not settled and still has its
// cost. pop_live must give the lowest live entry (the lowest vertex of equal
// costs where ties are ordered) and never a stale one, and without ordered
// ties, what coming(heap, 0) named after a pop must be the next pop when
// nothing was pushed between them.
template <bool TiesByVertex>
void expect_live_entries_in_order() {
  constexpr int32_t kVertices = 300;
  for (const RadixCase& c : kRadixCases) {
    SCOPED_TRACE(c.name);
    std::mt19937_64 rng(7703);
    std::uniform_int_distribution<int64_t> step_size(0, c.widest_step);
    std::uniform_int_distribution<int32_t> vertex(0, kVertices - 1);
    std::uniform_int_distribution<int> percent(1, 100);
    radix_heap<TiesByVertex> heap;
    std::vector<int64_t> best(kVertices, kMaxCost);
    std::vector<bool> settled(kVertices, false);
    std::set<std::pair<int64_t, int32_t>> live_entries;  // cost, vertex
    const auto live = [&](const cost_entry& e) {
      const auto v = static_cast<std::size_t>(e.vertex);
      return !settled[v] && best[v] == e.cost;
    };
    int64_t last = 0;
    int32_t named = -1;  // what coming(heap, 0) said after the last pop, if nothing was pushed since
    for (int step = 0; step < 20000; ++step) {
      if (percent(rng) <= c.push_percent) {
        const int64_t cost = capped_sum(last, step_size(rng));
        const int32_t v = vertex(rng);
        const auto at = static_cast<std::size_t>(v);
        if (settled[at] || cost >= best[at]) continue;
        live_entries.erase({best[at], v});
        best[at] = cost;
        live_entries.insert({cost, v});
        graphe_internal::push(heap, cost_entry{cost, v});
        named = -1;
        continue;
      }
      cost_entry got{};
      const bool found = pop_live(heap, live, got);
      ASSERT_EQ(found, !live_entries.empty()) << "step " << step;
      if (!found) continue;
      ASSERT_EQ(got.cost, live_entries.begin()->first) << "step " << step;
      if (TiesByVertex) {
        ASSERT_EQ(got.vertex, live_entries.begin()->second) << "step " << step;
      } else if (named >= 0) {
        ASSERT_EQ(got.vertex, named) << "step " << step << ": coming() named another vertex";
      }
      ASSERT_EQ(live_entries.erase({got.cost, got.vertex}), 1U) << "step " << step << ": a stale entry";
      settled[static_cast<std::size_t>(got.vertex)] = true;
      last = got.cost;
      named = coming(heap, 0);
    }
  }
}

TEST(RadixHeap, TakesOutOnlyLiveEntriesAndNamesTheNextOne) { expect_live_entries_in_order<false>(); }

TEST(RadixHeap, TakesOutOnlyLiveEntriesInVertexOrderWhenAsked) { expect_live_entries_in_order<true>(); }

}  // namespace
