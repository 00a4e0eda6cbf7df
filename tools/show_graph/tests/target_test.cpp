// --vers: the bounds made from the places, the vertex named, and its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "main.h"
#include "model/target_bounds.h"
#include "plan/target_vertex.h"
#include "records.h"
#include "text/target_lines.h"

namespace {

// The best cost from every vertex to `cible`, the values 0 or more, by
// rounds over the arcs (slow on purpose); -1 where none leads there.
std::vector<int64_t> costs_to(const graphe& dj, int32_t cible) {
  std::vector<int64_t> to(static_cast<std::size_t>(dj.nbSommets), -1);
  to[static_cast<std::size_t>(cible)] = 0;
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      const auto u = static_cast<std::size_t>(dj.Initial[k]);
      const auto v = static_cast<std::size_t>(dj.Term[k]);
      if (to[v] == -1 || (to[u] != -1 && to[u] <= to[v] + dj.Val[k])) continue;
      to[u] = to[v] + dj.Val[k];
      lowered = true;
    }
  }
  return to;
}

// Places that test the rounding: some vertices at the same place, some a
// millionth of a degree apart (a DIMACS file's unit), some across the
// antimeridian or at a pole, most in a small region of a map.
std::vector<vertex_place> random_places(std::mt19937_64& rng, int32_t n) {
  std::uniform_real_distribution<double> lon(4.0, 6.0);
  std::uniform_real_distribution<double> lat(43.0, 46.0);
  std::uniform_int_distribution<int> kind(0, 9);
  std::vector<vertex_place> places;
  for (int32_t v = 0; v < n; ++v) {
    const int k = kind(rng);
    if (k == 0 && !places.empty()) {
      places.push_back(places[places.size() - 1]);
    } else if (k == 1 && !places.empty()) {
      vertex_place p = places[places.size() - 1];
      p.x += 1e-6;
      places.push_back(p);
    } else if (k == 2) {
      places.push_back(vertex_place{kind(rng) < 5 ? -180.0 : 180.0, kind(rng) < 5 ? 90.0 : -89.999999});
    } else {
      places.push_back(vertex_place{lon(rng), lat(rng)});
    }
  }
  return places;
}

// On random graphs with places and values of 0 or more, among them huge
// values between near places and zeros: every bound is consistent on every
// arc and never above the best cost, so that the search led by them finds
// the cost of the whole passes, by a path whose values add up to it.
TEST(TargetBounds, NeverOverestimateAndLeadToTheSameCost) {
  std::mt19937_64 rng(36);
  std::uniform_int_distribution<int> pick(0, 1000);
  int led = 0;
  for (int round = 0; round < 1500; ++round) {
    const int32_t n = 2 + pick(rng) % 30;
    std::vector<arc> arcs;
    const int m = pick(rng) % (4 * n);
    for (int a = 0; a < m; ++a) {
      const int32_t u = pick(rng) % n;
      const int32_t v = pick(rng) % n;
      const int r = pick(rng);
      const int32_t val = r < 10 ? 0 : r < 20 ? std::numeric_limits<int32_t>::max() : 1 + pick(rng) * 50;
      arcs.push_back({u, val, v});
    }
    const graphe dj = make_graph(n, arcs);
    const std::vector<vertex_place> places = random_places(rng, n);
    const int32_t enter = pick(rng) % n;
    const int32_t cible = pick(rng) % n;
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<int64_t> bounds = target_bounds(dj, places, cible);
    const std::vector<int64_t> best = costs_to(dj, cible);
    if (!bounds.empty()) {
      ++led;
      ASSERT_EQ(bounds.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(bounds[static_cast<std::size_t>(cible)], 0);
      for (std::size_t k = 0; k < arcs.size(); ++k) {
        EXPECT_LE(bounds[static_cast<std::size_t>(arcs[k].initial)],
                  arcs[k].val + bounds[static_cast<std::size_t>(arcs[k].term)])
            << "arc " << k;
      }
      for (std::size_t v = 0; v < best.size(); ++v) {
        if (best[v] != -1) {
          EXPECT_LE(bounds[v], best[v]) << "vertex " << v;
        }
      }
    }
    const trajet t = meilleurCheminVers(dj, enter, cible, bounds);
    EXPECT_EQ(t.bornesSuivies, !bounds.empty());
    EXPECT_EQ(t.cout, meilleursChemins(dj, enter).chemin[static_cast<std::size_t>(cible)].cout);
    if (t.etat != etatChemin::trouve) continue;
    int64_t sum = 0;
    for (std::size_t i = 1; i < t.sommets.size(); ++i) {
      int64_t cheapest = -1;
      for (const arc& a : arcs) {
        if (a.initial == t.sommets[i - 1] && a.term == t.sommets[i] && (cheapest == -1 || a.val < cheapest)) {
          cheapest = a.val;
        }
      }
      ASSERT_NE(cheapest, -1) << "no arc " << t.sommets[i - 1] << " -> " << t.sommets[i];
      sum += cheapest;
    }
    EXPECT_EQ(t.sommets.front(), enter);
    EXPECT_EQ(t.sommets.back(), cible);
    EXPECT_EQ(sum, t.cout);
  }
  // Most graphs have an arc between two places and no value of 0 on one.
  EXPECT_GT(led, 500);
}

TEST(TargetBounds, AreNoneWhereNothingCanBeProved) {
  const std::vector<vertex_place> two = {{4.8, 45.7}, {5.4, 43.3}};
  EXPECT_TRUE(target_bounds(make_graph(2, {{0, 300, 1}}), {}, 1).empty()) << "no places";
  EXPECT_TRUE(target_bounds(make_graph(2, {{0, 300, 1}}), two, 2).empty()) << "a target outside";
  EXPECT_TRUE(target_bounds(make_graph(2, {{0, 300, 1}, {1, -1, 0}}), two, 1).empty()) << "a negative value";
  EXPECT_TRUE(target_bounds(make_graph(2, {{0, 300, 1}, {1, 0, 0}}), two, 1).empty()) << "a road of 0";
  EXPECT_TRUE(target_bounds(make_graph(2, {{0, 5, 0}}), two, 1).empty()) << "no arc between two places";
  // A negative value past the declared arcs is no arc of the graph.
  const std::vector<int64_t> b = target_bounds(make_graph(2, 1, {{0, 300, 1}, {1, -1, 0}}), two, 1);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_GE(b[0], 299);
  EXPECT_LE(b[0], 300);
  EXPECT_EQ(b[1], 0);
}

struct TargetCase {
  const char* name;
  std::string text;
  std::vector<std::string> names;
  int32_t cible;  // -1 where refused
  std::string refusal;
};

TEST(FindTarget, NamesTheVertexOrSaysWhyNot) {
  const std::vector<std::string> towns = {"Lyon", "Grenoble", "Valence", "3", "Valence"};
  const TargetCase cases[] = {
      {"a number", "2", {}, 2, ""},
      {"a number written as a start may be", "+002", {}, 2, ""},
      {"a number outside", "5", {}, -1, "sommet d'arrivée 5 hors du graphe (0 à 4)"},
      {"a number below", "-1", {}, -1, "sommet d'arrivée -1 hors du graphe (0 à 4)"},
      {"a number past 32 bits", "99999999999", {}, -1, "sommet d'arrivée 99999999999 hors du graphe (0 à 4)"},
      {"a name without names",
       "Lyon",
       {},
       -1,
       "--vers \"Lyon\" : les sommets de ce graphe n'ont pas de nom, un numéro est attendu"},
      {"a name", "Grenoble", towns, 1, ""},
      {"a name as written", "lyon", towns, -1, "--vers \"lyon\" : aucun sommet ne porte ce nom"},
      {"a name of two vertices", "Valence", towns, -1,
       "--vers \"Valence\" : plusieurs sommets portent ce nom (2, 4) ; donnez le numéro de celui que vous voulez"},
      {"a number that names itself", "3", {"", "", "", "3"}, 3, ""},
      {"a number that names another",
       "3",
       {"", "3"},
       -1,
       "--vers \"3\" : c'est le numéro du sommet 3 et le nom du sommet 1 ; donnez le numéro de celui que vous voulez"},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    vertex_names names;
    names.names = c.names;
    int32_t cible = -1;
    EXPECT_EQ(find_target(c.text, 5, names, cible), c.refusal);
    EXPECT_EQ(cible, c.cible);
  }
}

TEST(TargetLines, GiveTheCostAndThePathAlone) {
  vertex_names names;
  names.names = {"Lyon", "", "Valence"};
  trajet found;
  found.dansLeGraphe = true;
  found.cout = 209;
  found.etat = etatChemin::trouve;
  found.sommets = {0, 1, 2};
  EXPECT_EQ(target_lines(found, 2, names), " Meilleurs chemin : 2 = 209\n Chemin : Lyon (0) -> 1 -> Valence (2)\n");
  trajet absent;
  absent.dansLeGraphe = true;
  EXPECT_EQ(target_lines(absent, 1, names), " Meilleurs chemin : 1 = -1\n");
  trajet loops;
  loops.cout = -3;
  loops.etat = etatChemin::boucle;
  EXPECT_EQ(target_lines(loops, 1, {}),
            " Meilleurs chemin : 1 = -3\n Chemin : introuvable, les prédécesseurs forment une boucle qui ne mène "
            "pas au départ\n");
}

}  // namespace
