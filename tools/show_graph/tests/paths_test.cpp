#include "text/paths.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "console_capture.h"
#include "main.h"
#include "random_graphs.h"
#include "records.h"

namespace {

// The cost lines of the run are the module's own, byte for byte, however
// the vertices are split into ranges.
TEST(CostLines, AreTheLinesTheModulePrints) {
  dice d{std::mt19937_64(31)};
  for (int round = 0; round < 500; ++round) {
    graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    const std::string printed = capture_cout([&] { djikstra(dj, 0); }).text;
    const run_model m = make_run_model(dj, 0, {});
    const std::size_t n = m.paths.chemin.size();
    EXPECT_EQ(cost_lines(m, 0, n), printed);
    const auto cut = static_cast<std::size_t>(d.pick(0, static_cast<int>(n)));
    EXPECT_EQ(cost_lines(m, 0, cut) + cost_lines(m, cut, n), printed);
    EXPECT_EQ(cost_and_path_lines(m, 0, cut) + cost_and_path_lines(m, cut, n), cost_and_path_lines(m, 0, n));
    liberer(dj);
  }
}

TEST(CostAndPathLines, FollowEachCostByItsPath) {
  // 3 is not reached; 4 and 5 loop through a negative value without leading
  // back to the start.
  graphe dj = make_graph(6, {{0, 2, 1}, {1, 1, 2}, {4, -6, 5}, {5, -5, 4}, {2, 1, 4}});
  run_model m = make_run_model(dj, 0, {});
  m.names.names = {"Départ", "", "Deux"};
  const char* const loops = " Chemin : introuvable, les prédécesseurs forment une boucle qui ne mène pas au départ\n";
  EXPECT_EQ(cost_and_path_lines(m, 0, 6),
            std::string(" Meilleurs chemin : 0 = 0\n Chemin : Départ (0)\n"
                        " Meilleurs chemin : 1 = 2\n Chemin : Départ (0) -> 1\n"
                        " Meilleurs chemin : 2 = 3\n Chemin : Départ (0) -> 1 -> Deux (2)\n"
                        " Meilleurs chemin : 3 = -1\n"
                        " Meilleurs chemin : 4 = -7\n") +
                loops + " Meilleurs chemin : 5 = -2\n" + loops);
  EXPECT_EQ(cost_and_path_lines(m, 3, 3), "");
  liberer(dj);
}

}  // namespace
