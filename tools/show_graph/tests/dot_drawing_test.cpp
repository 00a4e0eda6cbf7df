/*
 * Checks which arcs belong to the tree of best paths and how the DOT drawings show vertices and
 * arcs. Graphs from graph_of go through meilleursChemins and best_path_tree, or through
 * make_run_model and a drawing function. The DOT text is then reduced by edges_of and nodes_of to
 * short strings, so that the expected tables speak of arc numbers and colours rather than layout.
 */
#include "drawing/dot_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "main.h"
#include "records.h"

namespace {

// A record of `arcs` that declares `declared` of them.
graphe graph_of(int32_t n, const std::vector<arc>& arcs, int32_t declared) { return make_graph(n, declared, arcs); }

// Stands for a vertex that no arc of the tree enters.
constexpr std::size_t kNo = kNoTreeArc;

struct TreeCase {
  const char* name;
  int32_t n;
  std::vector<arc> arcs;
  // The declared count can be lower than the number of arcs given, which leaves the last ones
  // outside the computation.
  int32_t declared;  // -1: all arcs read
  int32_t start;
  std::vector<std::size_t> tree;  // per vertex, the arc entering it
};

// In the sample, vertex 1 costs 1 + 2 = 3 through vertex 2 rather than 4 directly, so arc 3 enters
// it. Vertex 3 then costs 3 + 5 = 8 through arc 2, against 1 + 8 = 9 through arc 4.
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
    // The paths give only a predecessor per vertex; best_path_tree has to find which of the
    // parallel arcs from it was used.
    EXPECT_EQ(best_path_tree(dj, meilleursChemins(dj, c.start)), c.tree);
  }
}

TEST(DrawnArcs, CountsTheArcsReadWithBothEndsInTheGraph) {
  // The count follows the arcs present, not the declared 1: arcs 0 and 1 count, while 2 to 3 and
  // -1 to 0 each have an end outside the three vertices.
  EXPECT_EQ(drawn_arcs(graph_of(3, {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {-1, 1, 0}}, 1)), 2U);
  EXPECT_EQ(drawn_arcs(graph_of(0, {{0, 1, 0}}, 1)), 0U);
}

// The edges of a DOT drawing, each as "aK" with " both" for an edge with a
// head at each end and " blue", " purple", " faint" for its colour, in the
// order of the text.
std::vector<std::string> edges_of(const std::string& dot) {
  std::vector<std::string> edges;
  std::istringstream lines(dot);
  for (std::string line; std::getline(lines, line);) {
    // An edge must stand on one line together with its id and style, as the text is read line by
    // line.
    if (line.find(" -> ") == std::string::npos) continue;
    // Skips the four characters id=" so that the substring starts at the arc's name.
    const std::size_t id = line.find("id=\"") + 4;
    std::string edge = line.substr(id, line.find('"', id) - id);
    if (line.find("dir=both") != std::string::npos) edge += " both";
    if (line.find("#1f5fa8") != std::string::npos) edge += " blue";
    if (line.find("#7b3fa0") != std::string::npos) edge += " purple";
    if (line.find("#b0b0b0") != std::string::npos) edge += " faint";
    edges.push_back(edge);
  }
  return edges;
}

// The vertices of the nodes of a DOT drawing, read from their ids "sV", in
// the order of the text.
std::vector<std::string> nodes_of(const std::string& dot) {
  std::vector<std::string> nodes;
  std::istringstream lines(dot);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t id = line.find("[id=\"s");
    // Edge lines are excluded as well, so only node statements remain.
    if (id == std::string::npos || line.find(" -> ") != std::string::npos) continue;
    // Six characters, [id="s, come before the vertex number.
    const std::size_t number = id + 6;
    nodes.push_back(line.substr(number, line.find('"', number) - number));
  }
  return nodes;
}

struct DrawingCase {
  const char* name;
  int32_t n;
  int32_t declared;  // -1: all arcs read
  std::vector<arc> arcs;
  // In the form edges_of gives. Two arcs drawn as one edge appear under the number of the first.
  std::vector<std::string> edges;
};

// Opposite arcs merge only with equal values and the same style, and each arc is used once: of two
// arcs 1 to 2 and one back, the second stays alone. Blue marks arcs of the tree, purple those
// whose predecessors run in a loop, and faint those that are past the declared count or leave an
// unreached vertex. Several cases give a vertex the cost -1, which must not be taken for
// unreached.
const DrawingCase kDrawings[] = {
    {"a road both ways is two edges when one way is in the tree",
     3,
     -1,
     {{0, 1, 1}, {1, 7, 2}, {2, 7, 1}},
     {"a0 blue", "a1 blue", "a2"}},
    {"both ways, neither in the tree",
     4,
     -1,
     {{0, 1, 1}, {0, 1, 2}, {1, 5, 2}, {2, 5, 1}},
     {"a0 blue", "a1 blue", "a2 both"}},
    {"different values stay two edges",
     4,
     -1,
     {{0, 1, 1}, {0, 1, 2}, {1, 5, 2}, {2, 6, 1}},
     {"a0 blue", "a1 blue", "a2", "a3"}},
    {"the pairs are made one to one, in file order",
     4,
     -1,
     {{0, 1, 1}, {0, 1, 2}, {1, 5, 2}, {1, 5, 2}, {2, 5, 1}},
     {"a0 blue", "a1 blue", "a2 both", "a3"}},
    {"a self loop stands alone", 2, -1, {{0, 1, 1}, {1, 3, 1}, {1, 3, 1}}, {"a0 blue", "a1", "a2"}},
    {"a faint arc does not pair with a dashed one",
     3,
     2,
     {{0, 1, 1}, {2, 4, 1}, {1, 4, 2}},
     {"a0 blue", "a1 faint", "a2 faint"}},
    {"faint arcs both ways pair", 3, -1, {{1, 4, 2}, {2, 4, 1}}, {"a0 both faint"}},
    {"negative values: the loop is purple and nothing is blue but the start",
     3,
     -1,
     {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}},
     {"a0", "a1 purple", "a2 purple"}},
    {"negative values: a path that leads back stays blue",
     4,
     -1,
     {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}},
     {"a0", "a1 blue", "a2 blue", "a3 blue"}},
    {"the arc that lowered the start closes a loop", 2, -1, {{0, 1, 1}, {1, -5, 0}}, {"a0 blue", "a1 purple"}},
    {"the arc that lowered the start to -1 closes a loop too",
     2,
     -1,
     {{0, 1, 1}, {1, -2, 0}},
     {"a0 blue", "a1 purple"}},
    {"a path through a vertex lowered to -1 stays blue",
     4,
     -1,
     {{0, 0, 1}, {0, 1, 3}, {1, 5, 2}, {3, -2, 1}},
     {"a0", "a1 blue", "a2 blue", "a3 blue"}},
    // The method never expands a vertex at -1, yet a path reaches it.
    {"arcs from a vertex at -1 are not faint", 3, -1, {{0, -1, 1}, {1, 2, 2}}, {"a0 blue", "a1"}},
};

TEST(DotDrawing, DrawsEachArcOnceInItsStyle) {
  for (const DrawingCase& c : kDrawings) {
    SCOPED_TRACE(c.name);
    // A negative count in the table stands for the full number of arcs.
    const graphe dj = graph_of(c.n, c.arcs, c.declared < 0 ? static_cast<int32_t>(c.arcs.size()) : c.declared);
    const std::string dot = dot_drawing(make_run_model(dj, 0, {}));
    EXPECT_EQ(edges_of(dot), c.edges);
    // The legend about looping predecessors must appear exactly when a purple edge is expected, so
    // the check covers its absence too.
    const bool purple =
        std::any_of(c.edges.begin(), c.edges.end(), [](const std::string& e) { return e.find("purple") != e.npos; });
    EXPECT_EQ(dot.find("label=\"en violet : des prédécesseurs qui bouclent") != std::string::npos, purple);
  }
}

TEST(DotTreeDrawing, DrawsTheVerticesReachedAndTheArcsOfTheTree) {
  // Arcs 0, 4 and 6 must be missing from the tree: the first two are dearer ways to vertices 1 and
  // 3, and the last returns to the start.
  const graphe sample = graph_of(5, {{0, 4, 1}, {0, 1, 2}, {1, 5, 3}, {2, 2, 1}, {2, 8, 3}, {3, 3, 4}, {4, 1, 0}}, 7);
  const std::string tree = dot_tree_drawing(make_run_model(sample, 0, {}));
  EXPECT_EQ(nodes_of(tree), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(edges_of(tree), (std::vector<std::string>{"a1 blue", "a2 blue", "a3 blue", "a5 blue"}));

  // Vertices 3 and 4 are not reached; the arc past the declared count and
  // the arcs that are not the cheapest are left out.
  const graphe some = graph_of(5, {{0, 2, 1}, {0, 5, 1}, {1, 1, 2}, {3, 4, 2}, {1, 3, 4}}, 4);
  const std::string part = dot_tree_drawing(make_run_model(some, 0, {}));
  EXPECT_EQ(nodes_of(part), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(edges_of(part), (std::vector<std::string>{"a0 blue", "a2 blue"}));

  // A vertex at -1 through an arc is reached, and drawn with its cost.
  const std::string minus_one = dot_tree_drawing(make_run_model(graph_of(3, {{0, -1, 1}}, 1), 0, {}));
  EXPECT_EQ(nodes_of(minus_one), (std::vector<std::string>{"0", "1"}));
  // The text searched for holds a backslash and an n, the DOT line break between the vertex number
  // and its cost.
  EXPECT_NE(minus_one.find("label=\"1\\n-1\""), std::string::npos) << minus_one;

  const graphe loop = graph_of(3, {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}}, 3);
  // Arc 0 first gives vertex 1 the cost 1, but the way back from vertex 2 offers 2 - 5 = -3 and
  // replaces its predecessor. Arc 0 thus drops out and the two loop arcs remain.
  EXPECT_EQ(edges_of(dot_tree_drawing(make_run_model(loop, 0, {}))),
            (std::vector<std::string>{"a1 purple", "a2 purple"}));
}

}  // namespace
