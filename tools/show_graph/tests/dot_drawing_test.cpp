#include "dot_drawing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "main.h"

namespace {

struct arc {
  int32_t initial, value, term;
};

graphe graph_of(int32_t n, const std::vector<arc>& arcs, int32_t declared) {
  graphe dj;
  dj.nbSommets = n;
  dj.nbArcs = declared;
  for (const arc& a : arcs) {
    dj.Initial.push_back(a.initial);
    dj.Val.push_back(a.value);
    dj.Term.push_back(a.term);
  }
  return dj;
}

constexpr std::size_t kNo = kNoTreeArc;

struct TreeCase {
  const char* name;
  int32_t n;
  std::vector<arc> arcs;
  int32_t declared;  // -1: all arcs read
  int32_t start;
  std::vector<std::size_t> tree;  // per vertex, the arc entering it
};

const TreeCase kTrees[] = {
    {"the sample",
     5,
     {{0, 4, 1}, {0, 1, 2}, {1, 5, 3}, {2, 2, 1}, {2, 8, 3}, {3, 3, 4}, {4, 1, 0}},
     -1,
     0,
     {kNo, 3, 1, 2, 5}},
    {"parallel arcs: the cheapest, the first of equal ones", 2, {{0, 9, 1}, {0, 4, 1}, {0, 4, 1}}, -1, 0, {kNo, 1}},
    {"an arc past the declared count is not in the tree", 3, {{0, 1, 1}, {1, 1, 2}}, 1, 0, {kNo, 0, kNo}},
    {"an arc with an end outside the graph is skipped", 2, {{0, 1, 7}, {9, 1, 1}, {0, 2, 1}}, -1, 0, {kNo, 2}},
    {"a vertex not reached has no arc", 3, {{1, 1, 2}}, -1, 0, {kNo, kNo, kNo}},
    {"the start lowered by a negative cycle has its arc", 2, {{0, 1, 1}, {1, -5, 0}}, -1, 0, {1, 0}},
    {"from another start", 3, {{0, 5, 1}, {1, 2, 2}}, -1, 1, {kNo, kNo, 1}},
};

TEST(BestPathTree, TakesForEachVertexTheArcFromItsPredecessor) {
  for (const TreeCase& c : kTrees) {
    SCOPED_TRACE(c.name);
    const graphe dj = graph_of(c.n, c.arcs, c.declared < 0 ? static_cast<int32_t>(c.arcs.size()) : c.declared);
    EXPECT_EQ(best_path_tree(dj, meilleursChemins(dj, c.start)), c.tree);
  }
}

TEST(DrawnArcs, CountsTheArcsReadWithBothEndsInTheGraph) {
  EXPECT_EQ(drawn_arcs(graph_of(3, {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {-1, 1, 0}}, 1)), 2U);
  EXPECT_EQ(drawn_arcs(graph_of(0, {{0, 1, 0}}, 1)), 0U);
}

}  // namespace
