#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "support.h"

namespace {

struct PathCase {
  const char* name;
  graphe dj;
  int32_t enter;
  int32_t to;
  etatChemin state;
  std::vector<int32_t> path;
};

// 0 -> 1 -> 2 with values 1 and 1, then 2 -> 1 with -5: expanding 2 lowers
// the settled 1 to -3 through 2, so 1 and 2 are each other's predecessor.
const std::vector<arc> kLoop = {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}};

std::vector<PathCase> path_cases() {
  const std::vector<arc> three = {{0, 5, 1}, {1, 2, 2}};
  // 1 is settled at 0, then lowered to -1 through 3; 2 keeps 5 through 1,
  // and 2 <- 1 <- 3 <- 0.
  const graphe through_minus_one = make_graph(4, {{0, 0, 1}, {0, 1, 3}, {1, 5, 2}, {3, -2, 1}});
  return {
      {"to the far end", make_graph(3, three), 0, 2, etatChemin::trouve, {0, 1, 2}},
      {"to the start itself", make_graph(3, three), 0, 0, etatChemin::trouve, {0}},
      {"through a cheaper detour",
       make_graph(3, {{0, 5, 1}, {0, 1, 2}, {2, 1, 1}}),
       0,
       1,
       etatChemin::trouve,
       {0, 2, 1}},
      {"a vertex not reached", make_graph(3, three), 1, 0, etatChemin::absent, {}},
      {"a vertex below the graph", make_graph(3, three), 0, -1, etatChemin::absent, {}},
      {"a vertex above the graph", make_graph(3, three), 0, 3, etatChemin::absent, {}},
      {"a start outside the graph", make_graph(3, three), 5, 1, etatChemin::absent, {}},
      {"no vertex at all", make_graph(0, three), 0, 0, etatChemin::absent, {}},
      // djikstra prints -1 for these as for a vertex not reached, yet the
      // passes reached them: their predecessors say so.
      {"a cost of -1 through an arc", make_graph(2, {{0, -1, 1}}), 0, 1, etatChemin::trouve, {0, 1}},
      {"through a vertex lowered to -1", through_minus_one, 0, 2, etatChemin::trouve, {0, 3, 1, 2}},
      {"to a vertex lowered to -1", through_minus_one, 0, 1, etatChemin::trouve, {0, 3, 1}},
      {"a start lowered to -1", make_graph(2, {{0, 1, 1}, {1, -2, 0}}), 0, 0, etatChemin::trouve, {0}},
      {"beyond a start lowered to -1", make_graph(2, {{0, 1, 1}, {1, -2, 0}}), 0, 1, etatChemin::trouve, {0, 1}},
      {"into a loop of predecessors", make_graph(3, kLoop), 0, 2, etatChemin::boucle, {}},
      {"onto a loop of predecessors", make_graph(3, kLoop), 0, 1, etatChemin::boucle, {}},
      {"the start beside the loop", make_graph(3, kLoop), 0, 0, etatChemin::trouve, {0}},
      // 1 sets the start's predecessor to 1, yet the path to 0 is 0 alone.
      {"a start lowered by a negative value", make_graph(2, {{0, 1, 1}, {1, -5, 0}}), 0, 0, etatChemin::trouve, {0}},
  };
}

TEST(CheminVers, FollowsThePredecessorsFromTheStart) {
  for (const PathCase& c : path_cases()) {
    SCOPED_TRACE(c.name);
    const parcours p = meilleursChemins(c.dj, c.enter);
    std::vector<int32_t> path = {42};  // whatever it held is replaced
    EXPECT_EQ(cheminVers(p, c.to, path), c.state);
    EXPECT_EQ(path, c.path);
  }
}

// Arcs 0 -> 1 (2), 0 -> 2 (3), 1 -> 3 (1), 2 -> 1 (-5): 3 gets cost 3 through
// 1 before 2 lowers 1 to -2, which 3 never learns. Its path 0, 2, 1, 3 adds up
// to 3 - 5 + 1 = -1, not to its cost.
TEST(CheminVers, MayNotAddUpToTheCostWithNegativeValues) {
  const graphe dj = make_graph(4, {{0, 2, 1}, {0, 3, 2}, {1, 1, 3}, {2, -5, 1}});
  const parcours p = meilleursChemins(dj, 0);
  std::vector<int32_t> path;
  ASSERT_EQ(cheminVers(p, 3, path), etatChemin::trouve);
  EXPECT_EQ(path, (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(p.chemin[3].cout, 3);
  EXPECT_EQ(p.chemin[1].cout, -2);
}

// A loop is found within nbSommets steps, however long the chain leading to it.
TEST(CheminVers, FindsALoopAtTheEndOfALongChain) {
  const int32_t n = 10000;
  std::vector<arc> arcs;
  for (int32_t v = 0; v + 1 < n; ++v) arcs.push_back({v, 1, v + 1});
  arcs.push_back({n - 1, -2 * n, 1});  // lowers the settled 1
  const graphe dj = make_graph(n, arcs);
  const parcours p = meilleursChemins(dj, 0);
  std::vector<int32_t> path;
  EXPECT_EQ(cheminVers(p, n - 1, path), etatChemin::boucle);
  EXPECT_TRUE(path.empty());
}

}  // namespace
