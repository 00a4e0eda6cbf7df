// The passes deroulement() gives: written out on small tables and files, and
// against the literal model's passes on thousands of random graphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "literal_model.h"
#include "main.h"
#include "random_graphs.h"
#include "support.h"

namespace {

// One line a pass, "0: 1 -1>4 #0, 2 -1>1 #1; 2": the vertex expanded, each
// fall as vertex, cost before > cost after, # the arc's position, then the
// vertex chosen.
std::string written(const std::vector<etape>& etapes) {
  std::string text;
  for (const etape& e : etapes) {
    text += std::to_string(e.developpe) + ":";
    for (std::size_t i = 0; i < e.baisses.size(); ++i) {
      const baisse& b = e.baisses[i];
      text += (i == 0 ? " " : ", ") + std::to_string(b.sommet) + " " + std::to_string(b.avant) + ">" +
              std::to_string(b.apres) + " #" + std::to_string(b.arc);
    }
    text += "; " + std::to_string(e.choisi) + "\n";
  }
  return text;
}

void expect_same_parcours(const parcours& got, const parcours& want) {
  EXPECT_EQ(got.enter, want.enter);
  EXPECT_EQ(got.enterInGraph, want.enterInGraph);
  ASSERT_EQ(got.chemin.size(), want.chemin.size());
  for (std::size_t v = 0; v < got.chemin.size(); ++v) {
    EXPECT_EQ(got.chemin[v].cout, want.chemin[v].cout) << "vertex " << v;
    EXPECT_EQ(got.chemin[v].prec, want.chemin[v].prec) << "vertex " << v;
  }
  EXPECT_EQ(got.CC, want.CC);
}

graphe read_file(const std::string& path) {
  graphe dj;
  capture_cout([&] { EXPECT_TRUE(lecture(dj, path)); });
  return dj;
}

struct PassesCase {
  const char* name;
  graphe dj;
  int32_t enter;
  std::string passes;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Deroulement, GivesEachPassOfDjikstra) {
  const PassesCase cases[] = {
      {"the sample file from 0", read_file(GRAPHE_EXAMPLES "/exemple.txt"), 0,
       "0: 1 -1>4 #0, 2 -1>1 #1; 2\n"
       "2: 1 4>3 #2, 3 -1>9 #4; 1\n"
       "1: 3 9>8 #3; 3\n"
       "3: 4 -1>11 #5; 4\n"
       "4:; -1\n"},
      {"the sample file from 3", read_file(GRAPHE_EXAMPLES "/exemple.txt"), 3,
       "3: 4 -1>3 #5; 4\n"
       "4: 0 -1>4 #6; 0\n"
       "0: 1 -1>8 #0, 2 -1>5 #1; 2\n"
       "2: 1 8>7 #2; 1\n"
       "1:; -1\n"},
      // 2 is settled last, and its arc lowers 1 after 1 was expanded.
      {"a file with negative values", read_file(fixture("negatives.txt")), 0,
       "0: 1 -1>2 #0, 2 -1>5 #1; 1\n"
       "1: 3 -1>3 #3; 3\n"
       "3:; 2\n"
       "2: 1 2>1 #2; -1\n"},
      {"arcs are named by their position in the record",
       make_graph(3, {{1, 5, 0}, {0, 3, 1}, {-1, 2, 1}, {0, 1, 2}, {0, 1, 9}}), 0,
       "0: 1 -1>3 #1, 2 -1>1 #3; 2\n"
       "2:; 1\n"
       "1:; -1\n"},
      // The self loop lowers 0 before its next arc is offered, which sets 1
      // to -1, read as no cost: nothing is left to choose.
      {"a negative self loop and a cost of -1", make_graph(2, {{0, -2, 0}, {0, 1, 1}}), 0,
       "0: 0 0>-2 #0, 1 -1>-1 #1; -1\n"},
      {"equal costs settle the lower vertex first", make_graph(4, {{0, 2, 2}, {0, 2, 1}, {1, -5, 2}, {2, 0, 3}}), 0,
       "0: 2 -1>2 #0, 1 -1>2 #1; 1\n"
       "1: 2 2>-3 #2; 2\n"
       "2: 3 -1>-3 #3; 3\n"
       "3:; -1\n"},
      {"costs beyond 32 bits", make_graph(3, {{0, kMin, 1}, {1, kMin, 2}}), 0,
       "0: 1 -1>-2147483648 #0; 1\n"
       "1: 2 -1>-4294967296 #1; 2\n"
       "2:; -1\n"},
      {"arcs past nbArcs are not offered", make_graph(3, 1, {{0, 5, 1}, {1, 2, 2}}), 0,
       "0: 1 -1>5 #0; 1\n"
       "1:; -1\n"},
      {"a start with no arc", make_graph(3, {{1, 5, 0}}), 0, "0:; -1\n"},
      {"a start outside the graph", make_graph(3, {{0, 5, 1}}), 3, ""},
      {"no vertex", make_graph(0, {{0, 5, 1}}), 0, ""},
  };
  for (const PassesCase& c : cases) {
    SCOPED_TRACE(c.name);
    etapesDijkstra d;
    const captured_output out = capture_cout([&] { d = deroulement(c.dj, c.enter); });
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(c.dj.CC, nullptr);
    EXPECT_EQ(written(d.etapes), c.passes);
    expect_same_parcours(d.fin, meilleursChemins(c.dj, c.enter));
  }
}

// The passes of every start, in the graph or just outside it, are the model's
// step for step, and they end as meilleursChemins() ends.
void expect_model_passes(const graphe& dj) {
  for (int32_t enter = -1; enter <= std::max(dj.nbSommets, 0); ++enter) {
    SCOPED_TRACE("enter " + std::to_string(enter));
    const etapesDijkstra ours = deroulement(dj, enter);
    const etapesDijkstra model = literal::deroulement(dj, enter);
    ASSERT_EQ(written(ours.etapes), written(model.etapes));
    expect_same_parcours(ours.fin, model.fin);
    expect_same_parcours(ours.fin, meilleursChemins(dj, enter));
  }
}

TEST(Deroulement, MatchesTheModelOnRandomGraphs) {
  dice d{std::mt19937_64(20261501)};
  for (int round = 0; round < 20000; ++round) {
    const graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    expect_model_passes(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// Values of 0 or more take the radix heap: many ties show that its order of
// equally cheap vertices is the model's.
TEST(Deroulement, MatchesTheModelWithManyTies) {
  dice d{std::mt19937_64(20261502)};
  for (int round = 0; round < 1500; ++round) {
    graphe dj;
    dj.nbSommets = d.pick(1, 30);
    const int m = d.pick(0, 120);
    for (int k = 0; k < m; ++k) {
      dj.Initial.push_back(d.pick(0, dj.nbSommets - 1));
      dj.Val.push_back(d.pick(d.chance(30) ? -2 : 0, 2));
      dj.Term.push_back(d.pick(0, dj.nbSommets - 1));
    }
    dj.nbArcs = m;
    SCOPED_TRACE(describe(dj));
    expect_model_passes(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
