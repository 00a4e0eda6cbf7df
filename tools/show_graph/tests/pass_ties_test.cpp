#include "model/pass_ties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/run_model.h"
#include "records.h"
#include "text/passes_csv.h"
#include "text/passes_grid.h"
#include "text/passes_latex.h"
#include "text/passes_list.h"
#include "text/passes_markdown.h"
#include "text/passes_table.h"

namespace {

struct TieTextCase {
  std::vector<std::string> others;
  uint64_t more;
  const char* text;
};

TEST(PassTies, ReadAsAnExamsKeyWritesThem) {
  const TieTextCase cases[] = {
      {{}, 0, "2"},
      {{"3"}, 0, "2 (ou 3)"},
      {{"3", "4"}, 0, "2 (ou 3 ou 4)"},
      {{"3", "4", "5"}, 0, "2 (ou 3, 4 ou 5)"},
      {{"3", "4", "5"}, 1, "2 (ou 3, 4, 5 et 1 autre)"},
      {{"3", "4", "5"}, 7, "2 (ou 3, 4, 5 et 7 autres)"},
  };
  for (const TieTextCase& c : cases) EXPECT_EQ(with_ties("2", c.others, c.more), c.text);
}

// A star whose six leaves cost 1 each, and a leaf behind one of them at 1
// again only once 1 is expanded, through an arc of 0.
TEST(PassTies, AreTheVerticesReachedAsCheapAndNotSettled) {
  std::vector<arc> star;
  for (int32_t v = 1; v <= 6; ++v) star.push_back({0, 1, v});
  star.push_back({1, 0, 7});
  graphe dj = make_graph(8, star);
  const run_model m = make_run_model(dj, 0, {true, false});
  EXPECT_TRUE(tied_choices(view_at(m, 0)).others.empty()) << "the start stands alone";
  const pass_ties first = tied_choices(view_at(m, 1));
  EXPECT_EQ(first.others, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(first.more, 2U);
  // After 1 is expanded, 7 costs 1 as well, and 2 is chosen.
  const pass_view second = view_at(m, 2);
  EXPECT_EQ(second.chosen, 2);
  EXPECT_EQ(tied_choices(second).others, (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(tied_choices(second).more, 2U);
  EXPECT_TRUE(tied_choices(view_at(m, last_pass(m))).others.empty()) << "no vertex chosen";
}

// A cost of -1 is no cost to the method: nothing ties with it, and it is
// never chosen.
TEST(PassTies, LeaveACostOfMinusOneAside) {
  graphe dj = make_graph(3, {{0, 0, 1}, {0, -1, 2}});
  const run_model m = make_run_model(dj, 0, {true, false});
  EXPECT_EQ(view_at(m, 1).chosen, 1);
  EXPECT_TRUE(tied_choices(view_at(m, 1)).others.empty());
}

// Every form of the table writes the tie in the same cell, and its legend
// says how; the list names it too, by the vertices' names where they have
// them.
TEST(PassTies, AreWrittenInEveryForm) {
  graphe dj = make_graph(4, {{0, 2, 1}, {0, 2, 2}, {2, 5, 1}});
  run_model m = make_run_model(dj, 0, {true, false});
  const passes_grid grid = grid_of_passes(m);
  ASSERT_GE(grid.rows.size(), 2U);
  EXPECT_EQ(grid.rows[1].back().text, "1 (ou 2)");
  EXPECT_EQ(grid.rows[2].back().text, "2");
  EXPECT_TRUE(grid.ties);
  const std::string legend = "2 (ou 3) : 2 est choisi, 3 coûte autant";
  const auto holds = [](const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  };
  for (const auto& lines : {passes_table(m, kWholeWidth), passes_markdown(m), passes_latex(m)}) {
    EXPECT_TRUE(holds(lines, "| 1 (ou 2)") || holds(lines, "& 1 (ou 2)"));
    EXPECT_TRUE(holds(lines, legend));
  }
  EXPECT_TRUE(holds(passes_csv(m), std::string(",1 (ou 2)") + kCsvRecordEnd));
  m.names.names = {"A", "B", "C", "D"};
  EXPECT_NE(passes_list(m).find("  choisi : B (ou C)\n"), std::string::npos);
  EXPECT_NE(passes_list(m).find("\n" + legend + "\n"), std::string::npos);
  m.name_ties = false;
  EXPECT_EQ(passes_list(m).find("(ou"), std::string::npos);
}

}  // namespace
