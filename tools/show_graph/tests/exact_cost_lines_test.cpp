/*
 * Checks the French text that sets the costs of Dijkstra's method against the exact ones on graphs
 * with negative values. Small graphs are written as arcs {from, value, to} and turned into a run
 * model from vertex 0, then the lines made from that model are compared in full. The notice, the
 * lines of a range of vertices and the line of a cycle are covered in turn.
 */
#include "text/exact_cost_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "records.h"

namespace {

struct NoticeCase {
  const char* name;
  int32_t n;
  std::vector<arc> arcs;
  std::string notice;
};

// In the third case 1 is settled at 1 and gives 3 the cost 2; then 2, settled at 3, lowers 1 to 3
// - 3 = 0. Vertex 3 keeps 2 although 0 + 1 = 1 is better. An empty notice is expected when the two
// methods agree, even with negative values.
const NoticeCase kNotices[] = {
    {"no negative value", 3, {{0, 5, 1}, {1, 2, 2}}, ""},
    {"negative values Dijkstra gets right", 3, {{0, 5, 1}, {0, 2, 2}, {2, -4, 1}}, ""},
    {"a settled vertex lowered too late",
     4,
     {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}},
     "valeurs négatives : 1 coût affiché n'est pas le meilleur : sommet 3 : 2 au lieu de 1 (show_graph "
     "--bellman-ford donne les coûts exacts)"},
    {"several costs",
     5,
     {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}, {1, 1, 4}},
     "valeurs négatives : 2 coûts affichés ne sont pas les meilleurs, le premier : sommet 3 : 2 au lieu de 1 "
     "(show_graph --bellman-ford donne les coûts exacts)"},
    {"a cost of -1 is a cost", 3, {{0, 1, 1}, {0, 2, 2}, {2, -3, 1}}, ""},
    {"a best cost of -1 is a cost too",
     4,
     {{0, 0, 1}, {0, 1, 2}, {2, -2, 1}, {1, 0, 3}},
     "valeurs négatives : 1 coût affiché n'est pas le meilleur : sommet 3 : 0 au lieu de -1 (show_graph "
     "--bellman-ford donne les coûts exacts)"},
    {"a negative cycle",
     3,
     {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}},
     "valeurs négatives : un cycle négatif (1 -> 2 -> 1, de valeur -4) rend les meilleurs coûts sans objet "
     "(show_graph --bellman-ford le montre)"},
};

TEST(DijkstraErrors, SaysHowDijkstrasCostsDifferFromTheExactOnes) {
  for (const NoticeCase& c : kNotices) {
    SCOPED_TRACE(c.name);
    const graphe dj = make_graph(c.n, c.arcs);
    EXPECT_EQ(dijkstra_errors(make_run_model(dj, 0, {false, true})), c.notice);
  }
}

TEST(HasNegativeValue, LooksAtTheArcsConsideredOnly) {
  EXPECT_FALSE(has_negative_value(make_graph(2, {{0, 1, 1}})));
  EXPECT_TRUE(has_negative_value(make_graph(2, {{0, 1, 1}, {1, -1, 0}})));
  graphe past = make_graph(2, {{0, 1, 1}, {1, -1, 0}});
  // The arc of value -1 stays stored, but the count now ends before it.
  past.nbArcs = 1;
  EXPECT_FALSE(has_negative_value(past));
  // A graph of 2 vertices has no vertex 5, so this arc does not count despite its value.
  EXPECT_FALSE(has_negative_value(make_graph(2, {{0, -1, 5}})));
}

TEST(ExactCostLines, GiveEveryVertexThenTheCycle) {
  // 1 and 2 lie on a cycle worth 1 - 5 = -4, so they get no finite cost and no path line. Vertex 3
  // really costs -1, which must not read as a missing cost; 4 is the one without a path.
  const graphe dj = make_graph(5, {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}, {0, -1, 3}});
  const run_model m = make_run_model(dj, 0, {false, true});
  const std::string text = exact_cost_and_path_lines(m, 0, 5) + negative_cycle_line(m);
  EXPECT_EQ(text,
            " Meilleurs chemin : 0 = 0\n Chemin : 0\n"
            " Meilleurs chemin : 1 = -infini\n"
            " Meilleurs chemin : 2 = -infini\n"
            " Meilleurs chemin : 3 = -1\n Chemin : 0 -> 3\n"
            " Meilleurs chemin : 4 = aucun\n"
            "cycle négatif : 1 -> 2 -> 1, de valeur -4\n");
  // A range of vertices gives their lines alone; without the paths, the cost lines alone.
  EXPECT_EQ(exact_cost_and_path_lines(m, 0, 3) + exact_cost_and_path_lines(m, 3, 5) + negative_cycle_line(m), text);
  EXPECT_EQ(exact_cost_lines(m, 3, 5), " Meilleurs chemin : 3 = -1\n Meilleurs chemin : 4 = aucun\n");
  // A negative arc outside a cycle gives no cycle line.
  EXPECT_EQ(negative_cycle_line(make_run_model(make_graph(2, {{0, -1, 1}}), 0, {false, true})), "");
}

TEST(ExactCostLines, NameTheVerticesOfThePathsAndOfTheCycleButNotOfTheCostLines) {
  const graphe dj = make_graph(4, {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}, {0, -1, 3}});
  run_model m = make_run_model(dj, 0, {false, true});
  // The empty name of 3 makes its path show the number alone.
  m.names.names = {"Départ", "Un", "Deux", ""};
  EXPECT_EQ(exact_cost_and_path_lines(m, 0, 4) + negative_cycle_line(m),
            " Meilleurs chemin : 0 = 0\n Chemin : Départ (0)\n"
            " Meilleurs chemin : 1 = -infini\n"
            " Meilleurs chemin : 2 = -infini\n"
            " Meilleurs chemin : 3 = -1\n Chemin : Départ (0) -> 3\n"
            "cycle négatif : Un (1) -> Deux (2) -> Un (1), de valeur -4\n");
}

}  // namespace
