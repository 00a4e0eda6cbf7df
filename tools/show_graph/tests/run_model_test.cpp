#include "model/run_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "main.h"
#include "random_graphs.h"
#include "records.h"
#include "text/passes_csv.h"

namespace {

bool same_view(const vertex_view& a, const vertex_view& b) {
  return a.cost == b.cost && a.prec == b.prec && a.state == b.state && a.tree_arc == b.tree_arc && a.fell == b.fell &&
         a.lowered == b.lowered;
}

// Walked pass by pass, the views end where the best paths do: the costs and
// predecessors of meilleursChemins(), its settled vertices, the arcs of the
// best-path tree; and each pass names exactly the vertices it changed.
TEST(RunModel, EndsItsPassesOnTheBestPathsAndTheirTree) {
  dice d{std::mt19937_64(2026)};
  for (int i = 0; i < 3000; ++i) {
    const graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    const int32_t start = d.pick(-1, 9);
    SCOPED_TRACE("from " + std::to_string(start));
    const run_model m = make_run_model(dj, start, {true, false});
    pass_view view = first_pass(m);
    if (view.vertices.empty()) {
      EXPECT_EQ(last_pass(m), 0U);
      continue;
    }
    std::vector<vertex_view> before = view.vertices;
    while (next_pass(m, view)) {
      std::vector<std::size_t> changed;
      for (std::size_t v = 0; v < before.size(); ++v) {
        if (!same_view(before[v], view.vertices[v])) changed.push_back(v);
      }
      // A pass may name a vertex it leaves as it was (the one it chose, say).
      for (const std::size_t v : changed) {
        EXPECT_NE(std::find(view.changed.begin(), view.changed.end(), v), view.changed.end()) << v;
      }
      before = view.vertices;
    }
    ASSERT_EQ(view.pass, last_pass(m));
    for (std::size_t v = 0; v < view.vertices.size(); ++v) {
      SCOPED_TRACE(v);
      const vertex_view& w = view.vertices[v];
      EXPECT_EQ(w.cost, m.paths.chemin[v].cout);
      EXPECT_EQ(is_settled(w.state), m.paths.CC[v]);
      if (w.cost != -1) {
        EXPECT_EQ(w.prec, m.paths.chemin[v].prec);
      }
      // The tree gives the start an arc only where its cost fell below 0
      // (it can fall to -1, read as no cost, and be offered 0 again).
      const bool start_at_0 = static_cast<int32_t>(v) == start && w.cost == 0;
      if (w.cost != -1 && !start_at_0) {
        EXPECT_EQ(w.tree_arc, m.tree[v]);
      }
    }
  }
}

TEST(RunModel, MarksASettledVertexLoweredSince) {
  // Vertex 1 is settled at 1, then 2 lowers it to 0 through a negative arc.
  const run_model m = make_run_model(make_graph(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}}), 0, {true, false});
  const pass_view view = view_at(m, last_pass(m));
  EXPECT_EQ(view.vertices[1].state, vertex_state::fixe_baisse);
  EXPECT_EQ(view.vertices[1].cost, 0);
  EXPECT_EQ(view.vertices[3].state, vertex_state::fixe);
}

TEST(RunModel, TellsWherePredecessorsLead) {
  // 1 and 2 are each other's predecessor, 3 is not reached.
  const run_model m = make_run_model(make_graph(4, {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}}), 0, {false, true});
  EXPECT_EQ(m.path_states,
            (std::vector<path_state>{path_state::found, path_state::loops, path_state::loops, path_state::absent}));
  EXPECT_EQ(path_to(m, 0), std::vector<int32_t>{0});
  EXPECT_TRUE(path_to(m, 1).empty());
  ASSERT_TRUE(m.exact.has_value());
  EXPECT_FALSE(m.exact->cycleNegatif.empty());
  EXPECT_TRUE(m.differences.empty()) << "no best cost to differ from";
}

TEST(RunModel, FollowsThePredecessorsThroughACostOfMinusOne) {
  // 1 is settled at 0, then lowered to -1 through 3: djikstra prints -1 for
  // it as for a vertex not reached, yet 2 <- 1 <- 3 <- 0 leads to the start.
  const run_model m = make_run_model(make_graph(4, {{0, 0, 1}, {0, 1, 3}, {1, 5, 2}, {3, -2, 1}}), 0, {});
  EXPECT_EQ(m.paths.chemin[1].cout, -1);
  EXPECT_EQ(m.path_states, std::vector<path_state>(4, path_state::found));
  EXPECT_EQ(path_to(m, 1), (std::vector<int32_t>{0, 3, 1}));
  EXPECT_EQ(path_to(m, 2), (std::vector<int32_t>{0, 3, 1, 2}));
  EXPECT_EQ(reached_count(m.paths), 4U);

  // The start lowered to -1 through 1: its path is the start.
  const run_model start = make_run_model(make_graph(2, {{0, 1, 1}, {1, -2, 0}}), 0, {});
  EXPECT_EQ(start.paths.chemin[0].cout, -1);
  EXPECT_EQ(path_to(start, 0), std::vector<int32_t>{0});
  EXPECT_EQ(path_to(start, 1), (std::vector<int32_t>{0, 1}));
}

TEST(PassesCsv, QuotesWhatRfc4180Quotes) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {{"0 (0)*", "0 (0)*"},
               {"∞", "∞"},
               {"", ""},
               {"a,b", "\"a,b\""},
               {"dit \"oui\"", "\"dit \"\"oui\"\"\""},
               {"deux\nlignes", "\"deux\nlignes\""}};
  for (const auto& c : cases) EXPECT_EQ(csv_field(c.text), c.field) << c.text;
}

TEST(PassesCsv, WritesTheTableWholeWithCrLfRecords) {
  std::vector<arc> chain;
  for (int32_t v = 0; v + 1 < 40; ++v) chain.push_back({v, 1, v + 1});
  const run_model m = make_run_model(make_graph(40, chain), 0, {true, false});
  const std::vector<std::string> lines = passes_csv(m);
  ASSERT_EQ(lines.size(), 1 + last_pass(m) + 1);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.substr(line.size() - std::string(kCsvRecordEnd).size()), kCsvRecordEnd);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2 + 40) << line;
  }
  EXPECT_EQ(lines.back().substr(0, 6), "40,39,");
  EXPECT_TRUE(passes_csv(make_run_model(make_graph(3, {}), 7, {true, false})).empty());
}

}  // namespace
