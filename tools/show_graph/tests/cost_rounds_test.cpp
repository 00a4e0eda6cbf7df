/*
 * Checks the round-by-round computation of best costs against a slow model written here, against
 * exact costs and in its printed forms. Random graphs go through both cost_rounds_of and
 * literal_rounds, and the rows are compared one at a time as row_of and next_row rebuild them. Two
 * small fixed graphs then check that the order of the arcs does not matter and that the grid, CSV,
 * Markdown and list forms agree.
 */
#include "model/cost_rounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "model/run_model.h"
#include "random_graphs.h"
#include "records.h"
#include "text/passes_csv.h"
#include "text/passes_markdown.h"
#include "text/rounds_grid.h"
#include "text/rounds_list.h"

namespace {

// A literal model of the rounds, slow on purpose: every row whole, every
// vertex's offers read from every arc of the record in file order.
struct literal_rows {
  // Row k is the state after k rounds, row 0 the state before the first. An unreached vertex holds
  // cost 0 here, so a cost means something only where prec is not -1.
  std::vector<std::vector<int64_t>> cost;
  std::vector<std::vector<int32_t>> prec;  // -1: no cost
  bool settled = false;
};

literal_rows literal_rounds(const graphe& dj, int32_t start) {
  literal_rows rows;
  const auto n = static_cast<std::size_t>(std::max(dj.nbSommets, 0));
  if (start < 0 || static_cast<std::size_t>(start) >= n) return rows;
  rows.cost.emplace_back(n, 0);
  rows.prec.emplace_back(n, -1);
  // The start is its own predecessor, which marks it as reached at cost 0; without it no arc would
  // have anything to offer in round 1.
  rows.prec[0][static_cast<std::size_t>(start)] = start;
  // Without a negative cycle the costs are final after at most n - 1 rounds, so round n changes
  // nothing. A change in round n therefore proves a cycle, and settled stays false.
  for (std::size_t k = 1; k <= n; ++k) {
    // Offers are read from the previous row only, so a cost lowered in this round cannot be passed
    // on before the next one.
    const std::vector<int64_t> cost = rows.cost.back();
    const std::vector<int32_t> prec = rows.prec.back();
    std::vector<int64_t> next_cost = cost;
    std::vector<int32_t> next_prec = prec;
    bool changed = false;
    for (std::size_t v = 0; v < n; ++v) {
      bool offered = false;
      int64_t best = 0;
      int32_t by = -1;
      for (std::size_t a = 0; a < nombreArcsLus(dj); ++a) {
        if (!arcConsidere(dj, a) || static_cast<std::size_t>(dj.Term[a]) != v) continue;
        const auto u = static_cast<std::size_t>(dj.Initial[a]);
        if (prec[u] < 0) continue;
        const int64_t offer = cost[u] + dj.Val[a];
        // Equal offers go to the lowest departure vertex, which makes the result independent of
        // the arc order: 5 from vertex 3 and 5 from vertex 1 give predecessor 1.
        if (!offered || offer < best || (offer == best && dj.Initial[a] < by)) {
          offered = true;
          best = offer;
          by = dj.Initial[a];
        }
      }
      // The comparison is strict, so an offer equal to the present cost keeps the old predecessor.
      if (offered && (prec[v] < 0 || best < cost[v])) {
        next_cost[v] = best;
        next_prec[v] = by;
        changed = true;
      }
    }
    rows.cost.push_back(next_cost);
    rows.prec.push_back(next_prec);
    // The unchanged row is stored before the loop stops, so a settled run ends with two equal
    // rows.
    if (!changed) {
      rows.settled = true;
      break;
    }
  }
  return rows;
}

// The rounds against the literal model on small random graphs with every
// awkward input, and against the exact costs, which another method finds:
// settled rounds give them, and rounds that still fall at row n name a
// cycle whose arcs chain and add up to its negative value.
TEST(CostRounds, MatchTheLiteralModelAndTheExactCosts) {
  dice d{std::mt19937_64(34)};
  for (int i = 0; i < 3000; ++i) {
    const graphe dj = random_graph(d);
    const int32_t start = d.pick(-1, std::max(dj.nbSommets, 1));
    SCOPED_TRACE(describe(dj) + ", start " + std::to_string(start));
    const cost_rounds r = cost_rounds_of(dj, start);
    const literal_rows model = literal_rounds(dj, start);
    if (model.cost.empty()) {
      EXPECT_TRUE(r.rounds.empty());
      continue;
    }
    // The result does not count row 0 among its rounds, while the model stores it; hence the 1.
    ASSERT_EQ(r.rounds.size() + 1, model.cost.size());
    EXPECT_EQ(r.settled, model.settled);
    round_row row = row_of(r, 0);
    for (std::size_t k = 0; k < model.cost.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(row.prec, model.prec[k]);
      for (std::size_t v = 0; v < row.cost.size(); ++v) {
        // Costs are compared only for reached vertices, as the cost of an unreached one carries no
        // meaning.
        if (row.prec[v] >= 0) {
          EXPECT_EQ(row.cost[v], model.cost[k][v]) << v;
        }
      }
      next_row(r, row);
    }
    const cheminsExacts exact = meilleursCheminsExacts(dj, start);
    if (r.settled) {
      EXPECT_TRUE(exact.cycleNegatif.empty());
      const round_row last = row_of(r, r.rounds.size());
      for (std::size_t v = 0; v < last.cost.size(); ++v) {
        EXPECT_EQ(last.prec[v] >= 0, exact.sommets[v].atteint) << v;
        if (last.prec[v] >= 0) {
          EXPECT_EQ(last.cost[v], exact.sommets[v].cout) << v;
        }
      }
    } else {
      EXPECT_FALSE(exact.cycleNegatif.empty());
      ASSERT_FALSE(r.cycle.empty());
      ASSERT_EQ(r.cycle_arcs.size(), r.cycle.size());
      int64_t total = 0;
      for (std::size_t j = 0; j < r.cycle.size(); ++j) {
        const auto a = static_cast<std::size_t>(r.cycle_arcs[j]);
        EXPECT_TRUE(arcConsidere(dj, a));
        EXPECT_EQ(dj.Initial[a], r.cycle[j]);
        // The modulo closes the cycle: with 3 vertices, the arc at j = 2 must enter r.cycle[0].
        EXPECT_EQ(dj.Term[a], r.cycle[(j + 1) % r.cycle.size()]);
        total += dj.Val[a];
      }
      EXPECT_EQ(total, r.cycle_value);
      EXPECT_LT(total, 0);
    }
  }
}

// The rows do not depend on the order of the file's arcs.
TEST(CostRounds, DoNotDependOnTheOrderOfTheArcs) {
  // Updating in place would fail here: in this order vertex 1 would already get 3 - 3 = 0 in round
  // 1, in the reverse order 1.
  const std::vector<arc> arcs = {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}, {0, 4, 3}};
  std::vector<arc> reversed(arcs.rbegin(), arcs.rend());
  const cost_rounds a = cost_rounds_of(make_graph(4, arcs), 0);
  const cost_rounds b = cost_rounds_of(make_graph(4, reversed), 0);
  ASSERT_EQ(a.rounds.size(), b.rounds.size());
  for (std::size_t k = 0; k <= a.rounds.size(); ++k) {
    EXPECT_EQ(row_of(a, k).cost, row_of(b, k).cost) << k;
    EXPECT_EQ(row_of(a, k).prec, row_of(b, k).prec) << k;
  }
}

// Every form of the rounds lays out the same cells.
TEST(CostRounds, HaveTheSameCellsInEveryForm) {
  const graphe dj = make_graph(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}});
  run_model m = make_run_model(dj, 0, {});
  m.rounds = cost_rounds_of(dj, 0);
  const passes_grid grid = grid_of_rounds(m);
  // Vertex 1 costs 1, then 0 through vertex 2; vertex 3 costs 2 in round 2 and 1 in round 3. Round
  // 4 changes nothing, which makes five rows with row 0.
  ASSERT_EQ(grid.rows.size(), 5U);
  EXPECT_EQ(grid.rows[2][3].text, "0 (2)↓");
  EXPECT_EQ(grid.rows[4][1].text, "aucun");
  const std::vector<std::string> csv = grid_csv(grid);
  EXPECT_EQ(rounds_csv(m), csv);
  const std::vector<std::string> markdown = grid_markdown(grid, rounds_legend(m));
  ASSERT_EQ(csv.size(), grid.rows.size() + 1);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    std::string record, line = "|";
    for (std::size_t c = 0; c < grid.rows[r].size(); ++c)
      record += (c > 0 ? "," : "") + csv_field(grid.rows[r][c].text);
    EXPECT_EQ(csv[r + 1], record + kCsvRecordEnd);
    for (std::size_t c = 2; c < grid.rows[r].size(); ++c) {
      // Two lines precede the Markdown rows, against one in the CSV. The first two columns are not
      // vertices, so the search starts at column 2.
      EXPECT_NE(markdown[r + 2].find(" " + markdown_text(grid.rows[r][c].text) + " "), std::string::npos) << r << c;
    }
  }
  EXPECT_EQ(rounds_list(m).rfind("départ : 0\ntour 1 :\n  1 : ∞ -> 1 (par 0)\n", 0), 0U);
}

}  // namespace
