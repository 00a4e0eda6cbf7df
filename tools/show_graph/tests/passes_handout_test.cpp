/*
 * Checks the Markdown and LaTeX tables of the passes: first the whole text for the sample graph,
 * then cell by cell against the grid and the CSV, then the functions that escape a cell's text or
 * tell what LaTeX needs to set a name. The table tests build a model with make_run_model, hand it
 * to the writer and compare the strings it returns. No test leaves state for another, so they run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "main.h"
#include "model/run_model.h"
#include "support.h"
#include "text/passes_csv.h"
#include "text/passes_grid.h"
#include "text/passes_latex.h"
#include "text/passes_markdown.h"

namespace {

graphe sample() { return sample_graph(); }

// Columns are padded by characters as escaped, not by bytes: ∞ counts for one, and the backslash
// of 0\* makes column 0 three wide. In pass 2, vertex 1 falls from 4 (0) to 3 (2), since going
// through vertex 2 costs 1 + 2.
TEST(PassesMarkdown, WritesTheBoardsTableAndItsLegend) {
  EXPECT_EQ(joined(passes_markdown(make_run_model(sample(), 0, {true, false}))),
            "| étape | développé | 0   | 1       | 2       | 3       | 4        | choisi |\n"
            "| ----: | --------- | --- | ------- | ------- | ------- | -------- | ------ |\n"
            "|     0 |           | 0\\* | ∞       | ∞       | ∞       | ∞        | 0      |\n"
            "|     1 | 0         |     | 4 (0)   | 1 (0)\\* | ∞       | ∞        | 2      |\n"
            "|     2 | 2         |     | 3 (2)\\* |         | 9 (2)   | ∞        | 1      |\n"
            "|     3 | 1         |     |         |         | 8 (1)\\* | ∞        | 3      |\n"
            "|     4 | 3         |     |         |         |         | 11 (3)\\* | 4      |\n"
            "|     5 | 4         |     |         |         |         |          | aucun  |\n"
            "\n"
            "- ∞ : pas encore de coût ; 5 (2) : coût 5, venu du sommet 2\n"
            "- \\* : sommet choisi à cette étape, son coût est fixé ; case vide : fixé plus haut\n"
            "- à coût égal, le sommet de plus petit numéro est choisi d'abord\n");
}

// The same passes as in Markdown, but the star needs no backslash here, and $\infty$, eight
// characters in the source, sets the width of columns 1 to 4. The column specification has one r
// and seven l: the pass, the expanded vertex, the five vertices and the choice.
TEST(PassesLatex, WritesATabularWithBooktabsRules) {
  EXPECT_EQ(joined(passes_latex(make_run_model(sample(), 0, {true, false}))),
            "% les étapes de Dijkstra ; demande \\usepackage{booktabs}\n"
            "\\begin{tabular}{rlllllll}\n"
            "\\toprule\n"
            "étape & développé & 0  & 1        & 2        & 3        & 4        & choisi \\\\\n"
            "\\midrule\n"
            "0     &           & 0* & $\\infty$ & $\\infty$ & $\\infty$ & $\\infty$ & 0 \\\\\n"
            "1     & 0         &    & 4 (0)    & 1 (0)*   & $\\infty$ & $\\infty$ & 2 \\\\\n"
            "2     & 2         &    & 3 (2)*   &          & 9 (2)    & $\\infty$ & 1 \\\\\n"
            "3     & 1         &    &          &          & 8 (1)*   & $\\infty$ & 3 \\\\\n"
            "4     & 3         &    &          &          &          & 11 (3)*  & 4 \\\\\n"
            "5     & 4         &    &          &          &          &          & aucun \\\\\n"
            "\\bottomrule\n"
            "\\end{tabular}\n"
            "\\begin{flushleft}\\small\n"
            "$\\infty$ : pas encore de coût ; 5 (2) : coût 5, venu du sommet 2\\par\n"
            "* : sommet choisi à cette étape, son coût est fixé ; case vide : fixé plus haut\\par\n"
            "à coût égal, le sommet de plus petit numéro est choisi d'abord\\par\n"
            "\\end{flushleft}\n");
}

// The sample's vertices are 0 to 4, so 9 is no start. Without passes the writers return no lines
// at all, not even a header or a legend.
TEST(PassesHandout, AreEmptyWithoutPasses) {
  EXPECT_TRUE(passes_markdown(make_run_model(sample(), 9, {true, false})).empty());
  EXPECT_TRUE(passes_latex(make_run_model(graphe{}, 0, {true, false})).empty());
}

// Every form lays out the same cells: each CSV field, Markdown cell and
// LaTeX cell of a row is the grid's cell, as the form writes it.
TEST(PassesHandout, ShowTheSameCellsAsTheCsv) {
  // Arc i goes from Initial[i] to Term[i] at cost Val[i]. Vertex 1 is settled at cost 0, then
  // expanding vertex 2, which costs 1, reaches it through the arc of -2 at 1 - 2 = -1: this gives
  // the cell with ↓ that is looked for at the end.
  graphe dj;
  dj.nbSommets = 3;
  dj.nbArcs = 3;
  dj.Initial = {0, 0, 2};
  dj.Val = {0, 1, -2};
  dj.Term = {1, 2, 1};
  const run_model m = make_run_model(dj, 0, {true, false});
  const passes_grid grid = grid_of_passes(m);
  const std::string csv = joined(passes_csv(m));
  const std::string markdown = joined(passes_markdown(m));
  const std::string latex = joined(passes_latex(m));
  for (const auto& row : grid.rows) {
    std::string record;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // An empty cell still adds its comma, so this must come before the skip below, or the
      // rebuilt record would lose fields.
      record += (c > 0 ? "," : "") + csv_field(row[c].text);
      if (row[c].text.empty()) continue;
      // The spaces around the text keep a 1 from being found inside 11. The LaTeX search goes
      // without them, since a row's first cell opens its line.
      EXPECT_NE(markdown.find(" " + markdown_text(row[c].text) + " "), std::string::npos) << row[c].text;
      EXPECT_NE(latex.find(latex_text(row[c].text)), std::string::npos) << row[c].text;
    }
    // The record end ties the match to the last field, so a record that merely begins the same way
    // does not pass.
    EXPECT_NE(csv.find(record + kCsvRecordEnd), std::string::npos) << record;
  }
  // Written out in full, because the loop above calls latex_text itself and would agree with
  // whatever it returned.
  EXPECT_NE(latex.find("$-$1 (2)$\\downarrow$"), std::string::npos) << latex;
  // This cell and 0 (0)\* are both seven characters wide, so no padding stands before the bar.
  EXPECT_NE(markdown.find("| -1 (2)↓ |"), std::string::npos) << markdown;
}

struct EscapeCase {
  const char* text;
  const char* markdown;
  const char* latex;
};

// A hyphen becomes a minus sign before a number, as in (-12), but stays after a letter, as in
// Saint-4. The {} after a command ends its name: without it, \textbar and the c that follows would
// read as one unknown command.
TEST(PassesHandout, EscapeWhatTheirLanguageReadsAsMarkup) {
  const EscapeCase kCases[] = {
      {"3 (2)*", "3 (2)\\*", "3 (2)*"},
      {"∞", "∞", "$\\infty$"},
      {"-1 (2)↓", "-1 (2)↓", "$-$1 (2)$\\downarrow$"},
      {"(-12)", "(-12)", "($-$12)"},
      {"Saint-4", "Saint-4", "Saint-4"},
      {"a_b|c", "a\\_b\\|c", "a\\_b\\textbar{}c"},
      {"<x> & [y]", "\\<x\\> \\& \\[y\\]", "\\textless{}x\\textgreater{} \\& [y]"},
      {"50% #1 $2", "50% \\#1 $2", "50\\% \\#1 \\$2"},
      {"\\{~^}", "\\\\{\\~^}", "\\textbackslash{}\\{\\textasciitilde{}\\textasciicircum{}\\}"},
      {"`x`", "\\`x\\`", "\\textasciigrave{}x\\textasciigrave{}"},
      {"étape", "étape", "étape"},
      // What TeX's fonts would turn into a dash or a curly quote.
      {"A--B", "A--B", "A-{}-B"},
      {"un---long", "un---long", "un-{}-{}-long"},
      {"``X''", "\\`\\`X''", "\\textasciigrave{}\\textasciigrave{}X\\textquotesingle{}\\textquotesingle{}"},
      {",,bas", ",,bas", ",{},bas"},
      {"\"Le Grand\"", "\"Le Grand\"", "\\textquotedbl{}Le Grand\\textquotedbl{}"},
      {"d'abord", "d'abord", "d'abord"},  // a lone quote stays TeX's apostrophe
  };
  for (const EscapeCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(markdown_text(c.text), c.markdown);
    EXPECT_EQ(latex_text(c.text), c.latex);
  }
}

// The most demanding character decides: Greek beside a straight quote, which alone asks for T1,
// gives unicode.
TEST(PassesLatex, SaysWhatANameNeedsBeyondPlainPdflatex) {
  const struct {
    const char* text;
    latex_input needed;
  } kCases[] = {
      {"étape", latex_input::plain},
      {"Łódź", latex_input::plain},
      {"∞ ↓ €", latex_input::plain},
      {"Þórshöfn", latex_input::t1},
      {"«Lyon»", latex_input::t1},
      {"\"x\"", latex_input::t1},
      {"\u0391\u03b8\u03ae\u03bd\u03b1 \"x\"", latex_input::unicode},
      {"\u041c\u043e\u0441\u043a\u0432\u0430", latex_input::unicode},
      {"\u6771\u4eac", latex_input::unicode},
      {"Orle\u0301ans", latex_input::unicode},  // no pdflatex sets up a combining accent
      {"\U0001F600", latex_input::unicode},
  };
  for (const auto& c : kCases) EXPECT_EQ(latex_input_of(c.text), c.needed) << c.text;
}

// One comment serves the whole table, so the neediest name sets it: Þórshöfn alone asks for T1,
// but with a Greek name beside it the comment asks for lualatex or xelatex instead.
TEST(PassesLatex, NamesInItsFirstCommentWhatADocumentNeeds) {
  const struct {
    std::vector<std::string> names;
    const char* first;
  } kCases[] = {
      {{}, "% les étapes de Dijkstra ; demande \\usepackage{booktabs}\n"},
      {{"Orléans"}, "% les étapes de Dijkstra ; demande \\usepackage{booktabs}\n"},
      {{"", "Þórshöfn"}, "% les étapes de Dijkstra ; demande \\usepackage{booktabs} et \\usepackage[T1]{fontenc}\n"},
      {{"Þórshöfn", "\u0391\u03b8\u03ae\u03bd\u03b1"},
       "% les étapes de Dijkstra ; demande \\usepackage{booktabs} ; des noms sortent de T1 : compiler avec lualatex "
       "ou xelatex, \\usepackage{fontspec} et une police qui a leurs caractères\n"},
  };
  for (const auto& c : kCases) {
    run_model m = make_run_model(sample_graph(), 0, {true, false});
    m.names.names = c.names;
    // Fills the list with empty names up to the sample's five vertices; the first case thus has
    // five empty names and asks for booktabs only.
    m.names.names.resize(5);
    const std::vector<std::string> lines = passes_latex(m);
    // Stops the test here on an empty result, as front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.first);
  }
}

}  // namespace
