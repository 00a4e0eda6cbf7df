#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "main.h"
#include "random_graphs.h"
#include "support.h"

namespace {

struct TargetCase {
  const char* name;
  graphe dj;
  int32_t enter;
  int32_t cible;
  std::vector<int64_t> bornes;
  bool inGraph;
  int64_t cout;
  etatChemin etat;
  std::vector<int32_t> sommets;
  bool followed;
};

std::vector<TargetCase> target_cases() {
  const std::vector<arc> three = {{0, 5, 1}, {1, 2, 2}};
  const std::vector<arc> detour = {{0, 5, 1}, {1, 5, 2}, {0, 20, 2}};
  return {
      {"to the far end", make_graph(3, three), 0, 2, {}, true, 7, etatChemin::trouve, {0, 1, 2}, false},
      {"to the start itself", make_graph(3, three), 0, 0, {}, true, 0, etatChemin::trouve, {0}, false},
      {"a vertex not reached", make_graph(3, three), 1, 0, {}, true, -1, etatChemin::absent, {}, false},
      {"a target outside the graph", make_graph(3, three), 0, 3, {}, false, -1, etatChemin::absent, {}, false},
      {"a start outside the graph", make_graph(3, three), -1, 2, {}, false, -1, etatChemin::absent, {}, false},
      {"no vertex at all", make_graph(0, three), 0, 0, {}, false, -1, etatChemin::absent, {}, false},
      {"through a cheaper detour", make_graph(3, detour), 0, 2, {}, true, 10, etatChemin::trouve, {0, 1, 2}, false},
      {"bounds followed", make_graph(3, detour), 0, 2, {10, 5, 0}, true, 10, etatChemin::trouve, {0, 1, 2}, true},
      {"bounds of another size", make_graph(3, detour), 0, 2, {1, 0}, true, 10, etatChemin::trouve, {0, 1, 2}, false},
      {"a bound above 0 at the target",
       make_graph(3, detour),
       0,
       2,
       {0, 0, 1},
       true,
       10,
       etatChemin::trouve,
       {0, 1, 2},
       false},
      {"a negative bound", make_graph(3, detour), 0, 2, {0, -1, 0}, true, 10, etatChemin::trouve, {0, 1, 2}, false},
      // 50 at the start is more than 5 plus 0 at vertex 1: the first arc
      // looked at shows it, and the search starts again without them.
      {"bounds that break on an arc",
       make_graph(3, detour),
       0,
       2,
       {50, 0, 0},
       true,
       10,
       etatChemin::trouve,
       {0, 1, 2},
       false},
      // The passes run to their end: the start, settled, is lowered to -4.
      {"a negative value", make_graph(2, {{0, 1, 1}, {1, -5, 0}}), 0, 0, {}, true, -4, etatChemin::trouve, {0}, false},
      {"beyond a negative value",
       make_graph(2, {{0, 1, 1}, {1, -5, 0}}),
       0,
       1,
       {0, 0},
       true,
       1,
       etatChemin::trouve,
       {0, 1},
       false},
      // Arcs past the declared count do not count, as in djikstra.
      {"an arc past the count", make_graph(3, 1, three), 0, 2, {}, true, -1, etatChemin::absent, {}, false},
  };
}

TEST(MeilleurCheminVers, GivesTheTargetsCostAndPath) {
  for (const TargetCase& c : target_cases()) {
    SCOPED_TRACE(c.name);
    const trajet t = meilleurCheminVers(c.dj, c.enter, c.cible, c.bornes);
    EXPECT_EQ(t.dansLeGraphe, c.inGraph);
    EXPECT_EQ(t.cout, c.cout);
    EXPECT_EQ(t.etat, c.etat);
    EXPECT_EQ(t.sommets, c.sommets);
    EXPECT_EQ(t.bornesSuivies, c.followed);
  }
}

// Vertex 0 leads to 40 leaves of value 1 and, through vertex 1, to the
// target 2 at cost 2: Dijkstra's passes settle every leaf before the target,
// the exact bounds none of them.
TEST(MeilleurCheminVers, StopsAtTheTargetAndSettlesLessWithBounds) {
  std::vector<arc> arcs = {{0, 1, 1}, {1, 1, 2}};
  for (int32_t leaf = 3; leaf < 43; ++leaf) arcs.push_back({0, 1, leaf});
  arcs.push_back({2, 1, 43});
  const graphe dj = make_graph(44, arcs);
  std::vector<int64_t> exact(44, int64_t{1} << 40);
  exact[0] = 2;
  exact[1] = 1;
  exact[2] = 0;
  const trajet plain = meilleurCheminVers(dj, 0, 2, {});
  const trajet guided = meilleurCheminVers(dj, 0, 2, exact);
  EXPECT_EQ(plain.cout, 2);
  EXPECT_EQ(guided.cout, 2);
  EXPECT_TRUE(guided.bornesSuivies);
  // Vertex 43, beyond the target, is never settled.
  EXPECT_EQ(plain.sommetsFixes, 43u);
  EXPECT_EQ(guided.sommetsFixes, 3u);
}

// The best cost from every vertex to `cible` on the arcs djikstra considers,
// all of them 0 or more, by rounds over the arcs (slow on purpose); -1 where
// none leads there.
std::vector<int64_t> costs_to(const graphe& dj, int32_t cible) {
  const auto n = static_cast<std::size_t>(std::max(dj.nbSommets, 0));
  std::vector<int64_t> to(n, -1);
  to[static_cast<std::size_t>(cible)] = 0;
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      if (!arcConsidere(dj, k)) continue;
      const auto u = static_cast<std::size_t>(dj.Initial[k]);
      const auto v = static_cast<std::size_t>(dj.Term[k]);
      if (to[v] == -1) continue;
      const int64_t through = to[v] + dj.Val[k];
      if (to[u] == -1 || through < to[u]) {
        to[u] = through;
        lowered = true;
      }
    }
  }
  return to;
}

// Whether `path` runs from `enter` along arcs considered whose cheapest
// values add up to `cost`.
bool path_costs(const graphe& dj, const std::vector<int32_t>& path, int32_t enter, int64_t cost) {
  if (path.empty() || path.front() != enter) return false;
  int64_t sum = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      if (arcConsidere(dj, k) && dj.Initial[k] == path[i - 1] && dj.Term[k] == path[i]) {
        cheapest = std::min<int64_t>(cheapest, dj.Val[k]);
      }
    }
    if (cheapest == std::numeric_limits<int64_t>::max()) return false;
    sum += cheapest;
  }
  return sum == cost;
}

// On small random records, the awkward ones among them: the target's cost
// is the one meilleursChemins() gives it, with no bounds and, where no value
// is negative, with consistent bounds of every strength, from none to the
// exact costs; the path runs along arcs whose values add up to it.
TEST(MeilleurCheminVers, GivesTheCostOfTheWholePassesOnRandomGraphs) {
  dice d{std::mt19937_64(36)};
  for (int i = 0; i < 3000; ++i) {
    const graphe dj = random_graph(d);
    if (dj.nbSommets <= 0) continue;
    SCOPED_TRACE(describe(dj));
    const int32_t enter = d.pick(0, dj.nbSommets - 1);
    const int32_t cible = d.pick(0, dj.nbSommets - 1);
    const parcours all = meilleursChemins(dj, enter);
    const int64_t want = all.chemin[static_cast<std::size_t>(cible)].cout;
    const trajet plain = meilleurCheminVers(dj, enter, cible, {});
    EXPECT_EQ(plain.cout, want) << enter << " to " << cible;
    bool negative = false;
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) negative = negative || (arcConsidere(dj, k) && dj.Val[k] < 0);
    if (negative) continue;
    EXPECT_EQ(plain.etat == etatChemin::trouve, all.chemin[static_cast<std::size_t>(cible)].prec != -1);
    if (plain.etat == etatChemin::trouve) {
      EXPECT_TRUE(path_costs(dj, plain.sommets, enter, want));
    }
    // Scaled down and rounded down, the exact costs stay consistent; a
    // vertex that cannot reach the target may have any bound as high as
    // the highest.
    const std::vector<int64_t> to = costs_to(dj, cible);
    const int percent = d.pick(0, 100);
    std::vector<int64_t> bornes(to.size(), 0);
    for (std::size_t v = 0; v < to.size(); ++v) bornes[v] = to[v] == -1 ? int64_t{1} << 61 : to[v] * percent / 100;
    const trajet guided = meilleurCheminVers(dj, enter, cible, bornes);
    EXPECT_TRUE(guided.bornesSuivies);
    EXPECT_EQ(guided.cout, want) << enter << " to " << cible << " at " << percent << " %";
    if (guided.etat == etatChemin::trouve) {
      EXPECT_TRUE(path_costs(dj, guided.sommets, enter, want));
    }
    EXPECT_LE(guided.sommetsFixes, static_cast<uint64_t>(dj.nbSommets));
  }
}

}  // namespace
