/*
 * Checks the decisions taken before anything is printed or drawn. The command line is parsed,
 * plan_command_line() refuses options that do not go together, then plan_graph() looks at the
 * graph read and either refuses it as too big or narrows the outputs. plan_drawings() comes last,
 * once the best paths are known, and chooses between the graph, its tree and nothing. Refusals are
 * returned as text, an empty string meaning that the run may go on, so each test asserts emptiness
 * at one stage before it tries the next.
 */
#include "plan/run_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/render.h"
#include "main.h"
#include "plan/combinations.h"
#include "plan/command_line.h"
#include "plan/drawing_plan.h"
#include "plan/limits.h"
#include "records.h"

namespace {

// The options of `args` after the program's name, which the parser reads
// without a fault.
command_line options_of(std::vector<std::string> args) {
  // The parser expects the layout main() receives: the program's name first and a null pointer
  // after the last argument.
  args.insert(args.begin(), "show_graph");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers lead into the strings of `args`, which must not be resized from here until the
  // parsing is done.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const parsed_command_line parsed = parse_command_line(static_cast<int>(args.size()), argv.data());
  // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand in a
  // function that returns one.
  EXPECT_EQ(parsed.outcome, parse_outcome::run) << parsed.text;
  return parsed.options;
}

std::string with_hint(const std::string& fault) { return fault + " (show_graph --help pour l'aide)"; }

// A chain 0 -> 1 -> ... -> n - 1 of arcs of value 1.
graphe chain_of(int32_t n) {
  // n vertices give n - 1 arcs, all vertices being reached from 0; for n = 1 the loop adds none.
  std::vector<arc> chain;
  for (int32_t v = 0; v + 1 < n; ++v) chain.push_back({v, 1, v + 1});
  return make_graph(n, chain);
}

struct CombinationCase {
  const char* name;
  std::vector<std::string> args;
  std::string fault;  // empty: they go together
};

// The cases vary the order of options and file, which must not change the verdict. The check
// accepts what tells it how to read the file (--format, --coordonnees, --non-oriente) and refuses
// a start, a target, names by letters and outputs. An explicit --format wins over the extension:
// "g.csv" read as dimacs may take coordinates, and read as a description may take names. A case
// with an empty fault guards against a rule that refuses too much, so a new rule deserves one of
// each kind.
const CombinationCase kCombinations[] = {
    {"the check with a start",
     {"--verifier", "g.txt", "2"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"the check with a drawing",
     {"--verifier", "--dot", "d.dot", "g.txt"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"the check with the exercise",
     {"--verifier", "--exercice", "g.txt"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"the tree without a drawing", {"--arbre", "g.txt"}, with_hint("--arbre va avec --dot, --svg, --png ou --html")},
    {"the exercise without its page", {"--exercice", "g.txt"}, with_hint("--exercice va avec --html")},
    {"the exercise with a drawing but no page",
     {"--exercice", "--svg", "g.svg", "g.txt"},
     with_hint("--exercice va avec --html")},
    {"the exercise with the tree alone",
     {"--html", "p.html", "--exercice", "--arbre", "g.txt"},
     with_hint("--exercice ne va pas avec --arbre, dont le dessin donne les réponses")},
    {"the paths with the passes as CSV",
     {"--etapes=csv", "--chemins", "g.txt"},
     with_hint("--etapes=csv ne va pas avec --chemins : le tableau vient seul sur la sortie standard")},
    {"the paths with the passes as Markdown",
     {"--chemins", "--etapes=markdown", "g.txt"},
     with_hint("--etapes=markdown ne va pas avec --chemins : le tableau vient seul sur la sortie standard")},
    {"the paths with the passes as LaTeX",
     {"g.txt", "--etapes=latex", "--chemins"},
     with_hint("--etapes=latex ne va pas avec --chemins : le tableau vient seul sur la sortie standard")},
    {"the rounds of the exact costs", {"--bellman-ford", "--etapes", "g.txt"}, ""},
    {"the rounds of the exact costs as a list", {"--bellman-ford", "--etapes=liste", "g.txt"}, ""},
    {"the rounds of the exact costs as CSV", {"--etapes=csv", "--bellman-ford", "g.txt"}, ""},
    {"the rounds as CSV with the paths",
     {"--etapes=csv", "--bellman-ford", "--chemins", "g.txt"},
     with_hint("--etapes=csv ne va pas avec --chemins : le tableau vient seul sur la sortie standard")},
    {"coordinates without a DIMACS graph",
     {"--coordonnees", "g.co", "g.txt"},
     with_hint("--coordonnees va avec un graphe DIMACS (.gr, --format dimacs)")},
    {"coordinates of a table of roads read as a DIMACS graph",
     {"--format", "dimacs", "--coordonnees", "g.co", "g.csv"},
     ""},
    {"names for a table of roads",
     {"--noms", "n.txt", "routes.csv"},
     with_hint("--noms va avec un fichier de description : les villes d'un tableau de routes sont nommées par ses "
               "cellules")},
    {"names for a graph named DIMACS by its format",
     {"--noms", "n.txt", "--format", "dimacs", "g.txt"},
     with_hint("--noms va avec un fichier de description : un graphe DIMACS prend ses places dans son .co "
               "(--coordonnees)")},
    {"names for a table of roads read as a description", {"--noms", "n.txt", "--format", "description", "g.csv"}, ""},
    {"the check with an export",
     {"--verifier", "--exporter", "e.txt", "g.csv"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"the check of a DIMACS graph with its coordinates", {"--verifier", "--coordonnees", "g.co", "g.gr"}, ""},
    {"the check of a file named by its format", {"--verifier", "--format", "csv", "g.txt"}, ""},
    {"the paths with the table", {"--etapes", "--chemins", "g.txt"}, ""},
    {"the paths with the list", {"--etapes=liste", "--chemins", "g.txt"}, ""},
    {"the exact costs with their paths", {"--bellman-ford", "--chemins", "g.txt"}, ""},
    {"the passes as CSV with a page", {"--etapes=csv", "--html", "p.html", "g.txt"}, ""},
    {"the exercise with its page", {"--html", "p.html", "--exercice", "g.txt"}, ""},
    {"letters with a names file",
     {"--lettres", "--noms", "n.txt", "g.txt"},
     with_hint("--lettres ne va pas avec --noms, qui nomme déjà les sommets")},
    {"letters for a table of roads",
     {"--lettres", "routes.csv"},
     with_hint("--lettres va avec un fichier de description : les villes d'un tableau de routes sont nommées par "
               "ses cellules")},
    {"the check with letters",
     {"--verifier", "--lettres", "g.txt"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"the check of roads both ways", {"--verifier", "--non-oriente", "g.txt"}, ""},
    {"letters for roads both ways with the passes", {"--lettres", "--non-oriente", "--etapes", "g.txt"}, ""},
    {"letters for a DIMACS graph", {"--lettres", "g.gr"}, ""},
    {"the check with a target",
     {"--verifier", "--vers", "2", "g.txt"},
     with_hint("--verifier ne prend que FICHIER, sans SOMMET ni autre option")},
    {"a target with the passes",
     {"--vers", "2", "--etapes=liste", "g.txt"},
     with_hint("--vers ne va pas avec --etapes, dont les étapes vont jusqu'au dernier sommet")},
    {"a target with the exact costs",
     {"--bellman-ford", "--vers", "Lyon", "g.csv"},
     with_hint("--vers ne va pas avec --bellman-ford, qui calcule les coûts exacts de tous les sommets")},
    {"a target with a drawing",
     {"--vers", "2", "--png", "g.png", "g.txt"},
     with_hint("--vers ne va pas avec --dot, --svg, --png ni --html, qui montrent les meilleurs chemins de tous "
               "les sommets")},
    {"a target with a page",
     {"--vers", "2", "--html", "p.html", "g.txt"},
     with_hint("--vers ne va pas avec --dot, --svg, --png ni --html, qui montrent les meilleurs chemins de tous "
               "les sommets")},
    {"a target with its path, names and an export",
     {"--vers", "2", "--chemins", "--noms", "n.txt", "--exporter", "e.txt", "g.txt"},
     ""},
};

// The parser reads each of these; the plan refuses them, in one line.
TEST(RunPlan, RefusesOptionsThatDoNotGoTogether) {
  for (const CombinationCase& c : kCombinations) {
    SCOPED_TRACE(c.name);
    const command_line cl = options_of(c.args);
    // The rule is tested alone and then through the plan, which must hand on the same text
    // unchanged.
    EXPECT_EQ(combination_fault(cl), c.fault);
    run_plan plan;
    EXPECT_EQ(plan_command_line(cl, plan), c.fault);
  }
}

TEST(RunPlan, RefusesAStartThatIsNotAnInteger) {
  run_plan plan;
  // The parser lets "1x" through as text; turning the start into a number is the plan's task, and
  // trailing characters make it fail.
  EXPECT_EQ(plan_command_line(options_of({"g.txt", "1x"}), plan),
            "sommet de départ invalide \"1x\" (un entier est attendu)");
}

// What the plan reads of a graph's size: each limit, at it and past it.
struct SizeCase {
  const char* name;
  std::vector<std::string> args;
  // The size of the chain built for the case; its arcs are one fewer.
  int32_t vertices;
  std::string refusal;
};

// Each limit is tried at its value, which passes, and one above, which is refused. The sizes come
// from the constants but the messages spell out the numbers, so changing a limit means changing
// the texts too. The list has no such limit for its passes: the same 2001 vertices that are
// refused as CSV go through. A start is checked here as well because its range depends on the
// graph: with 3 vertices, 2 is the last one valid.
const SizeCase kSizes[] = {
    {"an exercise of a table's size", {"--html", "p.html", "--exercice", "g.txt"}, kMaxExerciseVertices, ""},
    {"an exercise past it",
     {"--html", "p.html", "--exercice", "g.txt"},
     kMaxExerciseVertices + 1,
     "exercice refusé : le graphe a 31 sommets, un exercice en a 30 au plus (--html seul en montre les étapes)"},
    {"the CSV at its limit", {"--etapes=csv", "g.txt"}, static_cast<int32_t>(kMaxCsvVertices), ""},
    {"the CSV past it",
     {"--etapes=csv", "g.txt"},
     static_cast<int32_t>(kMaxCsvVertices) + 1,
     "étapes en CSV refusées : le graphe a 2001 sommets, un tableau en montre 2000 au plus (--etapes=liste les "
     "montre toutes)"},
    {"the Markdown past it",
     {"--etapes=markdown", "g.txt"},
     static_cast<int32_t>(kMaxCsvVertices) + 1,
     "étapes en Markdown refusées : le graphe a 2001 sommets, un tableau en montre 2000 au plus (--etapes=liste les "
     "montre toutes)"},
    {"the LaTeX past it",
     {"--etapes=latex", "g.txt"},
     static_cast<int32_t>(kMaxCsvVertices) + 1,
     "étapes en LaTeX refusées : le graphe a 2001 sommets, un tableau en montre 2000 au plus (--etapes=liste les "
     "montre toutes)"},
    {"the list past it", {"--etapes=liste", "g.txt"}, static_cast<int32_t>(kMaxCsvVertices) + 1, ""},
    {"a start given inside", {"g.txt", "2"}, 3, ""},
    {"a start given outside", {"g.txt", "3"}, 3, "sommet de départ 3 hors du graphe (0 à 2)"},
    {"the rounds up to their size", {"--bellman-ford", "--etapes=liste", "g.txt"}, kMaxRoundsVertices, ""},
    {"the rounds past it",
     {"--bellman-ford", "--etapes=liste", "g.txt"},
     kMaxRoundsVertices + 1,
     "étapes de Bellman-Ford refusées : le graphe a 2001 sommets et 2000 arcs, les tours en montrent 2000 et 20000 "
     "au plus (--bellman-ford seul donne les coûts exacts)"},
};

TEST(RunPlan, RefusesWhatIsTooBigForItsForm) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    run_plan plan;
    // The options must pass by themselves, so that a refusal below can come from the size of the
    // graph alone.
    ASSERT_EQ(plan_command_line(options_of(c.args), plan), "");
    graphe dj = chain_of(c.vertices);
    EXPECT_EQ(plan_graph(plan, dj), c.refusal);
    liberer(dj);
  }
}

TEST(RunPlan, NarrowsTheOutputsOfABigGraph) {
  // Just past the table's limit, nothing is refused: the terminal output and the page both turn
  // from table to list, and the matrices stay.
  run_plan plan;
  ASSERT_EQ(plan_command_line(options_of({"--etapes", "--html", "p.html", "g.txt"}), plan), "");
  graphe dj = chain_of(kMaxTableVertices + 1);
  ASSERT_EQ(plan_graph(plan, dj), "");
  EXPECT_EQ(plan.passes, passes_form::list);
  EXPECT_EQ(plan.layout, page_layout::list);
  EXPECT_TRUE(plan.matrices);
  EXPECT_EQ(plan.matrices_note, "");
  liberer(dj);

  // At the limit itself both remain tables, which fixes the bound as inclusive.
  run_plan small;
  ASSERT_EQ(plan_command_line(options_of({"--etapes", "--html", "p.html", "g.txt"}), small), "");
  dj = chain_of(kMaxTableVertices);
  ASSERT_EQ(plan_graph(small, dj), "");
  EXPECT_EQ(small.passes, passes_form::table);
  EXPECT_EQ(small.layout, page_layout::table);
  liberer(dj);

  // Past the matrices' own, higher limit they are left out with a note and the run continues. With
  // no other option, the plain cost lines are enough and no model is built.
  run_plan big;
  ASSERT_EQ(plan_command_line(options_of({"g.txt"}), big), "");
  dj = chain_of(kMaxMatrixVertices + 1);
  ASSERT_EQ(plan_graph(big, dj), "");
  EXPECT_FALSE(big.matrices);
  EXPECT_EQ(big.matrices_note, "matrices non affichées (2001 sommets, plus de 2000)");
  EXPECT_EQ(big.lines, cost_lines::module);
  EXPECT_FALSE(big.model);
  liberer(dj);
}

// Which cost lines each run prints, from the options and the graph.
TEST(RunPlan, ChoosesTheCostLines) {
  struct lines_case {
    std::vector<std::string> args;
    // Whether the graph holds an arc of negative value.
    bool negative;
    cost_lines lines;
  };
  // The same "g.txt" goes from the module's lines to the costs as soon as one value is negative. A
  // CSV table prints no cost lines, since it stands alone on the standard output. --chemins turns
  // the plain costs into paths and the exact costs into exact paths.
  const lines_case cases[] = {
      {{"g.txt"}, false, cost_lines::module},
      {{"g.txt"}, true, cost_lines::costs},
      {{"--chemins", "g.txt"}, false, cost_lines::paths},
      {{"--bellman-ford", "g.txt"}, false, cost_lines::exact},
      {{"--bellman-ford", "--chemins", "g.txt"}, false, cost_lines::exact_paths},
      {{"--etapes", "g.txt"}, false, cost_lines::costs},
      {{"--etapes=csv", "g.txt"}, true, cost_lines::none},
      {{"--dot", "d.dot", "g.txt"}, false, cost_lines::costs},
  };
  for (const lines_case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.negative ? " negative" : ""));
    run_plan plan;
    ASSERT_EQ(plan_command_line(options_of(c.args), plan), "");
    // Just the first arc changes sign, so that the pairs of cases differ in nothing else.
    graphe dj = make_graph(3, {{0, c.negative ? -1 : 1, 1}, {1, 2, 2}});
    ASSERT_EQ(plan_graph(plan, dj), "");
    EXPECT_EQ(plan.lines, c.lines);
    // The model is needed for each form of lines but the module's own.
    EXPECT_EQ(plan.model, c.lines != cost_lines::module);
    // Comparing with the exact costs makes sense when a negative value may mislead the best paths,
    // and is pointless when the lines already give the exact ones.
    EXPECT_EQ(plan.compare, c.negative && c.lines != cost_lines::exact && c.lines != cost_lines::exact_paths);
    liberer(dj);
  }
}

TEST(DrawingRefusal, RefusesWhatIsTooBigAndPointsToTheTree) {
  // No arcs here, so that the limit on vertices is the one at work; raising nbSommets by one
  // crosses it.
  graphe wide = make_graph(kMaxDrawnVertices, 0, {});
  EXPECT_EQ(full_drawing_refusal(wide), "");
  wide.nbSommets += 1;
  EXPECT_EQ(full_drawing_refusal(wide),
            "dessin refusé : le graphe a 301 sommets, un dessin en montre 300 au plus (--arbre dessine l'arbre des "
            "meilleurs chemins)");
  // Parallel arcs between two vertices cross the limit on arcs alone. The declared 1001 must stay
  // equal to kMaxDrawnArcs + 1, the number of arcs put in the record.
  const graphe dense = make_graph(2, 1001, std::vector<arc>(kMaxDrawnArcs + 1, arc{0, 1, 1}));
  EXPECT_EQ(full_drawing_refusal(dense),
            "dessin refusé : le graphe a 1001 arcs, un dessin en montre 1000 au plus (--arbre dessine l'arbre des "
            "meilleurs chemins)");

  // A chain: every vertex reached.
  for (const int32_t n : {static_cast<int32_t>(kMaxTreeVertices), static_cast<int32_t>(kMaxTreeVertices) + 1}) {
    // The tree is measured by the vertices it reaches, and from 0 a chain reaches its n vertices.
    // 2500 pass and 2501 do not.
    const graphe dj = chain_of(n);
    EXPECT_EQ(tree_drawing_refusal(meilleursChemins(dj, 0)),
              n == static_cast<int32_t>(kMaxTreeVertices)
                  ? ""
                  : "dessin refusé : l'arbre des meilleurs chemins a 2501 sommets, un dessin en montre 2500 au plus");
  }
}

// The files show the graph, or the tree with --arbre; the page shows theirs,
// or the tree where the graph is too big to draw.
TEST(DrawingPlan, DrawsTheTreeWhereTheGraphIsTooBig) {
  struct drawing_case {
    const char* name;
    std::vector<std::string> args;
    int32_t vertices;
    // What the drawing files and the page should show; the page's value applies where rendering is
    // available.
    drawing_shows files, page;
    // `refused` stands for a message about the files; `page_tree` says whether the page's drawing
    // is the tree.
    bool refused, page_tree;
  };
  // A chain one vertex past the drawing limit is too big as a graph but well within the tree's
  // limit of 2500. With --dot the file is then refused, while the page falls back to the tree.
  // With the page alone the same fallback happens without any refusal, because no file was asked
  // for. With --arbre the file shows the tree at either size, and without --html the page has
  // nothing to show.
  const drawing_case cases[] = {
      {"a small graph",
       {"--dot", "d.dot", "--html", "p.html", "g.txt"},
       5,
       drawing_shows::graph,
       drawing_shows::graph,
       false,
       false},
      {"its tree",
       {"--arbre", "--dot", "d.dot", "--html", "p.html", "g.txt"},
       5,
       drawing_shows::tree,
       drawing_shows::tree,
       false,
       true},
      {"a big graph",
       {"--dot", "d.dot", "--html", "p.html", "g.txt"},
       kMaxDrawnVertices + 1,
       drawing_shows::nothing,
       drawing_shows::tree,
       true,
       true},
      {"a big graph's page alone",
       {"--html", "p.html", "g.txt"},
       kMaxDrawnVertices + 1,
       drawing_shows::nothing,
       drawing_shows::tree,
       false,
       true},
      {"a big graph's tree",
       {"--arbre", "--dot", "d.dot", "g.txt"},
       kMaxDrawnVertices + 1,
       drawing_shows::tree,
       drawing_shows::nothing,
       false,
       false},
  };
  for (const drawing_case& c : cases) {
    SCOPED_TRACE(c.name);
    run_plan plan;
    ASSERT_EQ(plan_command_line(options_of(c.args), plan), "");
    graphe dj = chain_of(c.vertices);
    ASSERT_EQ(plan_graph(plan, dj), "");
    run_model m = make_run_model(dj, 0, {});
    // The model points to the local graph, so liberer(dj) must wait until the drawings are planned
    // and checked.
    m.graph = &dj;
    const drawing_plan drawings = plan_drawings(plan, m);
    EXPECT_EQ(drawings.files, c.files);
    EXPECT_EQ(drawings.refusal.empty(), !c.refused);
    // The page holds a rendered picture, so its content depends on what this build or machine can
    // render. The files, the refusal and `page_tree` are checked in both situations, as they do
    // not depend on it.
    if (can_render()) {
      EXPECT_EQ(drawings.page, c.page);
      EXPECT_EQ(drawings.page_absent, "");
    } else {
      EXPECT_EQ(drawings.page, drawing_shows::nothing);
    }
    EXPECT_EQ(drawings.page_tree, c.page_tree);
    liberer(dj);
  }
}

}  // namespace
