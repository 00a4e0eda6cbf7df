/*
 * Checks the two text forms of a shortest-path run, the table with a row a pass and the list of
 * cost falls, along with the shown widths they depend on. The tests have make_run_model() run
 * small graphs, then compare the text with rows worked out by hand or with another rendering of
 * the same model. lines_of(), tables_of() and cells_of() take a rendering apart again, so that a
 * table cut for a narrow terminal can be held against the uncut one.
 */
#include "text/passes_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "support.h"
#include "text/passes_grid.h"
#include "text/passes_list.h"
#include "text/shown_width.h"

namespace {

// The lines of `text`, each with its line end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    // find() gives npos when the last line has no line end; min() brings it back to the last
    // character, where npos + 1 would wrap to 0 and the loop would start again. For "a\nb", end is
    // 2, then 3. An empty text skips the loop, so size() - 1 does not wrap.
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

graphe sample() { return sample_graph(); }

TEST(PassesTable, FillsARowPerPassAsOnTheBoard) {
  // Vertex 1 shows how cells follow the run: 4 from vertex 0 in pass 1, then 3 by way of vertex 2
  // in pass 2, where it is the least cost left and takes the star. Row 0 is the state before a
  // vertex is developed.
  EXPECT_EQ(joined(passes_table(make_run_model(sample(), 0, {true, false}))),
            "étape | développé | 0  | 1      | 2      | 3      | 4       | choisi\n"
            "    0 |           | 0* | ∞      | ∞      | ∞      | ∞       | 0\n"
            "    1 | 0         |    | 4 (0)  | 1 (0)* | ∞      | ∞       | 2\n"
            "    2 | 2         |    | 3 (2)* |        | 9 (2)  | ∞       | 1\n"
            "    3 | 1         |    |        |        | 8 (1)* | ∞       | 3\n"
            "    4 | 3         |    |        |        |        | 11 (3)* | 4\n"
            "    5 | 4         |    |        |        |        |         | aucun\n"
            "\n"
            "∞ : pas encore de coût ; 5 (2) : coût 5, venu du sommet 2\n"
            "* : sommet choisi à cette étape, son coût est fixé ; case vide : fixé plus haut\n"
            "à coût égal, le sommet de plus petit numéro est choisi d'abord\n");
}

// Each arc is {start, value, end}, the order of Initial, Val and Term, and must hold all three
// numbers. nbArcs comes from the same list, so it agrees with the length of the three vectors; the
// caller picks n above every vertex number it uses.
graphe from_arcs(int32_t n, const std::vector<std::vector<int32_t>>& arcs) {
  graphe dj;
  dj.nbSommets = n;
  dj.nbArcs = static_cast<int32_t>(arcs.size());
  for (const std::vector<int32_t>& a : arcs) {
    dj.Initial.push_back(a[0]);
    dj.Val.push_back(a[1]);
    dj.Term.push_back(a[2]);
  }
  return dj;
}

const char* const kLoweredLegend = "↓ : sommet fixé dont le coût baisse encore, trop tard : il n'est plus développé\n";
const char* const kMinusOneLegend = "-1 : coût -1, que la méthode prend pour aucun coût : ce sommet n'est pas choisi\n";

// Graphs whose passes hold what the board's form must show: a settled
// vertex lowered late, a cost of -1 (which djikstra() prints as it is), a
// vertex reached twice in one pass. The table's rows and the list's falls.
struct BoardCase {
  const char* name;
  graphe dj;
  std::vector<std::string> rows;      // the table's rows after its heading
  std::vector<std::string> falls;     // the list's lines of falls and choices
  bool lowered;                       // the legends name the lowered mark
  bool minus_one;                     // the table's legend names the cost of -1
  // Members are initialized in order of declaration, so minus_one is set by now and a case writes
  // this flag only where list and table differ. One does: a cost of -1 replaced within its pass
  // shows among the list's falls, but not in the table, which gives the cost at the end of the
  // pass.
  bool listed_minus_one = minus_one;  // the list's does
};

TEST(PassesTable, ShowsLateFallsAndCostsOfMinusOne) {
  // In the first case vertex 2 is developed last, at cost 3, and its arc of -3 brings vertex 1 to
  // 0, below the 1 it was settled at: hence the arrow. In the fourth, 5 replaces -1 although it is
  // greater, because -1 reads as no cost. The start is settled from row 0, so its own loop lowers
  // it late.
  const BoardCase kCases[] = {
      {"a settled vertex lowered late",
       from_arcs(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}}),
       {"    0 |           | 0* | ∞      | ∞      | ∞      | 0",
        "    1 | 0         |    | 1 (0)* | 3 (0)  | ∞      | 1",
        "    2 | 1         |    |        | 3 (0)  | 2 (1)* | 3",
        "    3 | 3         |    |        | 3 (0)* |        | 2",
        "    4 | 2         |    | 0 (2)↓ |        |        | aucun"},
       {"  1 : ∞ -> 1 (par 0)", "  2 : ∞ -> 3 (par 0)", "  choisi : 1", "  3 : ∞ -> 2 (par 1)", "  choisi : 3",
        "  choisi : 2", "  1 : 1 -> 0 (par 2) ↓", "  choisi : aucun"},
       true,
       false},
      {"a settled vertex lowered to -1",
       from_arcs(3, {{0, 0, 1}, {0, 1, 2}, {2, -2, 1}}),
       {"    0 |           | 0* | ∞       | ∞      | 0", "    1 | 0         |    | 0 (0)*  | 1 (0)  | 1",
        "    2 | 1         |    |         | 1 (0)* | 2", "    3 | 2         |    | -1 (2)↓ |        | aucun"},
       {"  1 : ∞ -> 0 (par 0)", "  2 : ∞ -> 1 (par 0)", "  choisi : 1", "  choisi : 2", "  1 : 0 -> -1 (par 2) ↓",
        "  choisi : aucun"},
       true,
       true},
      {"a single arc of -1",
       from_arcs(2, {{0, -1, 1}}),
       {"    0 |           | 0* | ∞      | 0", "    1 | 0         |    | -1 (0) | aucun"},
       {"  1 : ∞ -> -1 (par 0)", "  choisi : aucun"},
       false,
       true},
      {"-1, then a later arc that replaces it",
       from_arcs(2, {{0, -1, 1}, {0, 5, 1}}),
       {"    0 |           | 0* | ∞      | 0", "    1 | 0         |    | 5 (0)* | 1",
        "    2 | 1         |    |        | aucun"},
       {"  1 : ∞ -> -1 (par 0)", "  1 : -1 -> 5 (par 0)", "  choisi : 1", "  choisi : aucun"},
       false,
       false,
       true},
      {"parallel arcs, the second better",
       from_arcs(2, {{0, 5, 1}, {0, 3, 1}}),
       {"    0 |           | 0* | ∞      | 0", "    1 | 0         |    | 3 (0)* | 1",
        "    2 | 1         |    |        | aucun"},
       {"  1 : ∞ -> 5 (par 0)", "  1 : 5 -> 3 (par 0)", "  choisi : 1", "  choisi : aucun"},
       false,
       false},
      {"the start lowered through its own loop",
       from_arcs(1, {{0, -2, 0}}),
       {"    0 |           | 0*      | 0", "    1 | 0         | -2 (0)↓ | aucun"},
       {"  0 : 0 -> -2 (par 0) ↓", "  choisi : aucun"},
       true,
       false},
  };
  for (const BoardCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const run_model m = make_run_model(c.dj, 0, {true, false});
    const std::string table = joined(passes_table(m));
    std::string rows;
    for (const std::string& row : c.rows) rows += row + "\n";
    // The rows must fill the space between the heading's last word and the blank line before the
    // legend, so a row too many or too few fails as surely as a wrong cell.
    EXPECT_NE(table.find("choisi\n" + rows + "\n"), std::string::npos) << table;
    EXPECT_EQ(table.find(kLoweredLegend) != std::string::npos, c.lowered) << table;
    EXPECT_EQ(table.find(kMinusOneLegend) != std::string::npos, c.minus_one) << table;

    const std::string list = passes_list(m);
    std::string falls;
    for (const std::string& line : c.falls) falls += line + "\n";
    std::string listed;
    for (const std::string& line : lines_of(list)) {
      // Falls and choices are the lines indented by two spaces; the « départ », « étape » and
      // legend lines start at the margin and drop out.
      if (line.rfind("  ", 0) == 0) listed += line;
    }
    EXPECT_EQ(listed, falls);
    EXPECT_EQ(list.find("∞ -> ∞"), std::string::npos);
    EXPECT_EQ(list.find(kLoweredLegend) != std::string::npos, c.lowered) << list;
    EXPECT_EQ(list.find(kMinusOneLegend) != std::string::npos, c.listed_minus_one) << list;
  }
}

TEST(PassesTable, CutsAWideTableIntoTablesThatEachRepeatThePasses) {
  // The whole table of the sample is 68 columns wide, so each of these widths has to cut it.
  for (const std::size_t width : {std::size_t{40}, std::size_t{50}, std::size_t{64}}) {
    SCOPED_TRACE(width);
    const std::vector<std::string> lines = passes_table(make_run_model(sample(), 0, {true, false}), width);
    std::size_t tables = 0;
    std::string columns;
    for (const std::string& line : lines) {
      // The legend's lines, under the tables, are not cut.
      if (line.find(" | ") != std::string::npos) {
        EXPECT_LE(shown_width(line) - 1, width) << line;
      }
      if (line.rfind("étape", 0) == 0) {
        ++tables;
        columns += line;
      }
    }
    EXPECT_GT(tables, 1U);
    for (const char* vertex : {"0", "1", "2", "3", "4"}) {
      const std::string column = std::string("| ") + vertex;
      EXPECT_TRUE(columns.find(column + " ") != std::string::npos || columns.find(column + "\n") != std::string::npos)
          << vertex;
    }
    // Only the last table ends with the vertex chosen.
    EXPECT_EQ(columns.find("choisi"), columns.rfind("choisi"));
    std::string last_row;
    for (const std::string& line : lines) {
      if (line.find(" | ") != std::string::npos) last_row = line;
    }
    EXPECT_NE(last_row.find("aucun"), std::string::npos);
  }
}

// The tables of passes_table()'s lines, each as its lines, the legend left out.
std::vector<std::vector<std::string>> tables_of(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> tables;
  for (const std::string& line : lines) {
    // Each table repeats the heading, so a heading opens a new entry. Blank and legend lines have
    // no bar and are dropped by the next test, which also keeps back() from an empty vector.
    if (line.rfind("étape |", 0) == 0) tables.emplace_back();
    if (!tables.empty() && line.find(" | ") != std::string::npos) tables.back().push_back(line);
  }
  return tables;
}

// The cells of a heading line, without its line end.
std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  std::string rest = line.substr(0, line.size() - 1);
  for (std::size_t bar = rest.find(" | "); bar != std::string::npos; bar = rest.find(" | ")) {
    cells.push_back(rest.substr(0, bar));
    rest.erase(0, bar + 3);
  }
  cells.push_back(rest);
  // Padding goes so that a column compares equal wherever a cut puts it: a heading is padded
  // inside a line but not at its end. For a blank cell find_last_not_of() gives npos, and npos + 1
  // is 0, which empties it.
  for (std::string& cell : cells) cell.erase(cell.find_last_not_of(' ') + 1);
  return cells;
}

// A graph of two vertices whose second column is wide: on 40 columns, that
// column and the vertex chosen do not fit in one table, each fits in one.
graphe wide_second_column() { return from_arcs(2, {{0, 2147483647, 1}}); }

TEST(PassesTable, CutsSoThatNoTableIsWiderThanTheTerminalWhereOneFits) {
  const struct {
    const char* name;
    graphe dj;
    std::vector<std::string> names;
  } kGraphs[] = {
      {"the sample", sample(), {}},
      {"a wide second column", wide_second_column(), {}},
      {"long names", sample(), {"", "Saint-Rémy-de-Provence", "", "Aix", "Villeneuve-lès-Avignon"}},
  };
  for (const auto& g : kGraphs) {
    run_model m = make_run_model(g.dj, 0, {true, false});
    m.names.names = g.names;
    const std::vector<std::string> whole = passes_table(m);
    const std::vector<std::string> heading = cells_of(whole.front());
    for (std::size_t width = 10; width <= 120; ++width) {
      SCOPED_TRACE(std::string(g.name) + ", " + std::to_string(width) + " columns");
      const std::vector<std::vector<std::string>> tables = tables_of(passes_table(m, width));
      // The two leading columns come back in each table, so they are put in once here and skipped
      // below. What is gathered must then equal the uncut heading, which rules out a column lost,
      // doubled or moved.
      std::vector<std::string> placed(heading.begin(), heading.begin() + 2);
      for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::vector<std::string> cells = cells_of(tables[t].front());
        ASSERT_GE(cells.size(), 3U);
        placed.insert(placed.end(), cells.begin() + 2, cells.end());
        std::size_t widest = 0;
        for (const std::string& line : tables[t]) widest = std::max(widest, shown_width(line) - 1);
        // Wider only where it holds one column, which no table could fit.
        if (widest > width) {
          EXPECT_EQ(cells.size(), 3U) << tables[t].front();
        }
        // The vertex chosen ends the last table alone.
        EXPECT_EQ(cells.back() == "choisi", t + 1 == tables.size()) << tables[t].front();
      }
      EXPECT_EQ(placed, heading) << "every column once, in order";
    }
  }
}

TEST(PassesTable, PutsTheVertexChosenInATableOfItsOwnWhereItCannotEndTheLastVertexs) {
  // On 40 columns the first table is exactly full: 20 for the two repeated columns and their bars,
  // 2 for vertex 0, 3 for a bar and 15 for "2147483647 (0)*". The vertex chosen would need 9 more.
  EXPECT_EQ(joined(passes_table(make_run_model(wide_second_column(), 0, {true, false}), 40)),
            "étape | développé | 0  | 1\n"
            "    0 |           | 0* | ∞\n"
            "    1 | 0         |    | 2147483647 (0)*\n"
            "    2 | 1         |    |\n"
            "\n"
            "étape | développé | choisi\n"
            "    0 |           | 0\n"
            "    1 | 0         | 1\n"
            "    2 | 1         | aucun\n"
            "\n"
            "∞ : pas encore de coût ; 5 (2) : coût 5, venu du sommet 2\n"
            "* : sommet choisi à cette étape, son coût est fixé ; case vide : fixé plus haut\n"
            "à coût égal, le sommet de plus petit numéro est choisi d'abord\n");
  // Where both fit in one table, the vertex chosen ends the last vertex's.
  const std::vector<std::vector<std::string>> tables =
      tables_of(passes_table(make_run_model(wide_second_column(), 0, {true, false}), 44));
  // On 44 columns the cut falls earlier: 20 + 15 + 3 + 6 is exactly 44, so vertex 1 and « choisi »
  // share the second table and vertex 0 is left alone in the first.
  ASSERT_EQ(tables.size(), 2U);
  EXPECT_EQ(tables[1].front(), "étape | développé | 1               | choisi\n");
}

TEST(PassesTable, IsEmptyWithoutPasses) {
  // The table is tried with a start outside the sample's five vertices, the list with a graph that
  // has none. Empty means that the heading and the legend are left out too.
  EXPECT_TRUE(passes_table(make_run_model(sample(), 9, {true, false})).empty());
  EXPECT_TRUE(passes_list(make_run_model(graphe{}, 0, {true, false})).empty());
}

TEST(PassesList, GivesEachPassItsFallsAndItsChoice) {
  graphe dj;
  dj.nbSommets = 2;
  dj.nbArcs = 2;
  dj.Initial = {0, 1};
  dj.Val = {1, -5};
  dj.Term = {1, 0};
  // Vertex 0 is settled at 0 from the start, so 1 - 5 = -4 comes too late and gets the arrow. The
  // legend follows the run: it explains the arrow, and has no line on a cost of -1 as none occurs.
  EXPECT_EQ(passes_list(make_run_model(dj, 0, {true, false})),
            "départ : 0\n"
            "étape 1 : développe 0\n"
            "  1 : ∞ -> 1 (par 0)\n"
            "  choisi : 1\n"
            "étape 2 : développe 1\n"
            "  0 : 0 -> -4 (par 1) ↓\n"
            "  choisi : aucun\n"
            "\n"
            "∞ : pas encore de coût\n"
            "↓ : sommet fixé dont le coût baisse encore, trop tard : il n'est plus développé\n"
            "à coût égal, le sommet de plus petit numéro est choisi d'abord\n");
}

TEST(ShownWidth, CountsCharactersNotBytes) {
  EXPECT_EQ(shown_width(""), 0U);
  EXPECT_EQ(shown_width("abc"), 3U);
  EXPECT_EQ(shown_width("∞"), 1U);
  EXPECT_EQ(shown_width("étape"), 5U);
  EXPECT_EQ(shown_width("3 (2)*"), 6U);
}

TEST(ShownWidth, CountsTheColumnsATerminalGives) {
  // A count of characters would give eight for the first name, whose accent is a character of its
  // own, and two for the wide pair that takes four columns. GTEST_SKIP() returns, so the cases
  // below do not run in such a build.
  if (!shown_width_by_terminal()) GTEST_SKIP() << "this build counts characters (no libunistring)";
  const struct {
    const char* text;
    std::size_t width;
  } kCases[] = {
      {"Orle\u0301ans", 7},                   // a combining accent takes no column
      {"Orl\u00e9ans", 7},                    // as wide as the same name with its é in one character
      {"\u6771\u4eac", 4},                    // wide characters take two
      {"\u0391\u03b8\u03ae\u03bd\u03b1", 5},  // Greek: one each
      {"\u041c\u043e\u0441\u043a\u0432\u0430", 6},
      {"\u221e \u2193", 3},  // ambiguous ones take one, as outside East Asia
      {"\uff21", 2},         // a fullwidth letter
  };
  for (const auto& c : kCases) EXPECT_EQ(shown_width(c.text), c.width) << c.text;
  EXPECT_EQ(padded("Orle\u0301ans", 9), "Orle\u0301ans  ");
  EXPECT_EQ(padded("\u6771\u4eac", 6, true), "  \u6771\u4eac");
}

// The list written a few passes at a time is the list written whole, and the
// page's blocks are its passes.
TEST(PassesList, ReadsAlikeInBlocksOfAnySize) {
  // Vertex 1 falls to -2 (1 - 3, by way of 2), then vertex 3 gets -1 (-2 + 1), which is not chosen
  // and ends the run at the third pass. The legend thus needs its line on -1, known only once the
  // passes are gone through.
  graphe dj;
  dj.nbSommets = 4;
  dj.nbArcs = 5;
  dj.Initial = {0, 0, 1, 2, 1};
  dj.Val = {4, 1, 1, -3, 5};
  dj.Term = {1, 2, 3, 1, 2};
  const run_model m = make_run_model(dj, 0, {true, false});
  const std::string whole = passes_list(m);
  for (std::size_t passes = 1; passes <= m.passes.size() + 1; ++passes) {
    SCOPED_TRACE(passes);
    std::string parts;
    list_place at = list_start(m);
    while (!at.ended) parts += passes_list_part(m, at, passes);
    EXPECT_EQ(parts, whole);
    EXPECT_EQ(passes_list_part(m, at, passes), "");
    // The count leaves out the legend's lines that only the end knows.
    EXPECT_EQ(passes_list_lines(m) + list_legend(at.lowered, at.minus_one, at.ties).size() - 2, lines_of(whole).size());
  }
  std::string blocks;
  for (const std::string& block : passes_list_blocks(m)) blocks += block;
  EXPECT_EQ(whole.rfind(blocks + "\n", 0), 0U);
  EXPECT_EQ(passes_list_blocks(m).size(), m.passes.size() + 1);
  EXPECT_EQ(passes_list_lines(make_run_model(graphe{}, 0, {true, false})), 0U);
}

}  // namespace
