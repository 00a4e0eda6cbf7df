/*
 * Checks the reader that turns a table of roads (departure, arrival, distance and optional
 * coordinates) into a graph record, a list of town names and a list of findings. Tables of cases
 * feed it from memory: well-formed shapes compare the whole record, and tables with one mistake
 * compare the line, column and wording of the finding. Further tests cover what the reader does
 * after a mistake, the cap on listed findings and the numbering of many towns. Towns are numbered
 * from 0 in the order they first appear, a row's departure before its arrival.
 */
#include "files/road_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace {

format_reading read_text(const std::string& text, graphe& dj) {
  std::istringstream in(text);
  return read_road_csv(in, dj);
}

std::string findings_text(const format_reading& r) { return joined(format_finding_lines(r.findings, "r.csv")); }

// A table that reads without a mistake: the record and the names it gives.
struct ShapeCase {
  const char* name;
  // `arcs` holds start, value and end as town numbers, and `towns[i]` is the name of number i.
  std::string text;
  std::vector<arc> arcs;
  std::vector<std::string> towns;
};

// In the first case Lyon gets 0, Paris 1 and Lille 2, so "Paris,Lille,225" becomes {1, 225, 2}. In
// "A;B;1", "C;A;2", "B;B;0" the town C is new at the second row and takes 2, while A and B keep 0
// and 1. Decimals made of zeros are accepted, so "465,0" reads as 465. The lowest 32-bit value is
// written as a subtraction because 2147483648 does not fit an int before the minus sign applies.
const ShapeCase kShapes[] = {
    {"commas, no header", "Lyon,Paris,465\nParis,Lille,225\n", {{0, 465, 1}, {1, 225, 2}}, {"Lyon", "Paris", "Lille"}},
    {"a header, semicolons, CR LF",
     "départ;arrivée;distance (km)\r\nLyon;Paris;465\r\nParis;Lyon;465\r\n",
     {{0, 465, 1}, {1, 465, 0}},
     {"Lyon", "Paris"}},
    {"tabs, a lone CR, blank lines and a last line without its end",
     "Lyon\tParis\t465\r\r  \nParis\tLille\t225",
     {{0, 465, 1}, {1, 225, 2}},
     {"Lyon", "Paris", "Lille"}},
    {"a byte order mark and a header",
     "\xEF\xBB\xBF"
     "de,à,km\nA,B,1\n",
     {{0, 1, 1}},
     {"A", "B"}},
    {"blanks around cells, names with inner blanks",
     "  Saint Malo ;  Rennes ; 70 \n",
     {{0, 70, 1}},
     {"Saint Malo", "Rennes"}},
    {"quoted names holding the separator and a quote",
     "\"Washington, DC\",\"Le \"\"Port\"\"\",12\n",
     {{0, 12, 1}},
     {"Washington, DC", "Le \"Port\""}},
    {"decimal zeros, signs and a trailing separator",
     "A;B;465,0;\nB;C;+12.000\nC;A;-3\n",
     {{0, 465, 1}, {1, 12, 2}, {2, -3, 0}},
     {"A", "B", "C"}},
    {"a town met again keeps its number; a self loop",
     "A;B;1\nC;A;2\nB;B;0\n",
     {{0, 1, 1}, {2, 2, 0}, {1, 0, 1}},
     {"A", "B", "C"}},
    {"the 32-bit bounds",
     "A;B;2147483647\nB;A;-2147483648\n",
     {{0, 2147483647, 1}, {1, -2147483647 - 1, 0}},
     {"A", "B"}},
    {"names in UTF-8, case kept apart", "Orléans,orléans,5\n", {{0, 5, 1}}, {"Orléans", "orléans"}},
};

TEST(ReadRoadCsv, ReadsEveryShape) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    graphe dj;
    const format_reading r = read_text(c.text, dj);
    // Errors alone must be absent: the rows with a negative distance are valid but draw a warning.
    EXPECT_EQ(r.findings.errors, 0U) << findings_text(r);
    expect_same_record(dj, make_graph(static_cast<int32_t>(c.towns.size()), c.arcs));
    EXPECT_EQ(r.names.names, c.towns);
    EXPECT_TRUE(r.names.places.empty());
  }
}

TEST(ReadRoadCsv, TakesThePlacesOfTownsFromAnyRowThatGivesThem) {
  graphe dj;
  // The semicolon separates cells, so "4,84" is a decimal comma and reads as 4.84. Paris gets its
  // place from the arrival cells of the first row and may leave its departure cells empty in the
  // second; the last row stops after the distance.
  const format_reading r = read_text(
      "from;to;km;x1;y1;x2;y2\n"
      "Lyon;Paris;465;4,84;45,76;2.35;48.86\n"
      "Paris;Lille;225;;;3.06;50.63\n"
      "Lille;Paris;225\n",
      dj);
  EXPECT_EQ(findings_text(r), "");
  EXPECT_EQ(r.names.names, (std::vector<std::string>{"Lyon", "Paris", "Lille"}));
  ASSERT_EQ(r.names.places.size(), 3U);
  EXPECT_DOUBLE_EQ(r.names.places[0].x, 4.84);
  EXPECT_DOUBLE_EQ(r.names.places[0].y, 45.76);
  EXPECT_DOUBLE_EQ(r.names.places[1].y, 48.86);
  EXPECT_DOUBLE_EQ(r.names.places[2].x, 3.06);
}

// A table of one mistake, the finding it gives and its place; with a
// note, the note's line.
struct MistakeCase {
  const char* name;
  std::string text;
  // Lines and columns count from 1; 0 and 0 mark a finding about the table as a whole, such as one
  // with no road.
  int64_t line;
  int64_t column;
  std::string message;  // a part of it
  bool error = true;
  // 0 when the finding carries no note.
  int64_t note_line = 0;
};

// The column points at the faulty cell, or at the exact character when the fault lies inside it.
// In "A;B;1;1;2;3;4;x" the eighth cell starts at column 15; in the name holding byte E9 the column
// is 6, that byte's own place. A cell that is absent is placed just past the row's end, so "A;B"
// gives column 4. Each text must hold a single mistake, as the test accepts exactly one finding.
const MistakeCase kMistakes[] = {
    {"a distance missing", "A;B;1\nA;B\n", 2, 4, "distance manquante"},
    {"an empty distance", "A;B;1\nA;B; ;\n", 2, 5, "distance manquante"},
    {"a row of one cell", "A;B;1\nA\n", 2, 2, "ville d'arrivée et distance manquantes"},
    {"an empty arrival", "A;B;1\nA; ;3\n", 2, 3, "ville d'arrivée manquante"},
    {"an empty departure", "A;B;1\n;B;4\n", 2, 1, "ville de départ manquante"},
    {"an empty quoted name", "A;B;1\n\"\";B;4\n", 2, 1, "ville de départ manquante"},
    {"a letter O for a zero", "A;B;1\nA;B;1O\n", 2, 5, "« 1O » n'est pas un nombre : la distance est attendue"},
    {"a distance with a unit", "A,B,12 km\n", 1, 5, "« 12 km » n'est pas un nombre"},
    {"a thousands blank", "A;B;1 234\n", 1, 5, "« 1 234 » n'est pas un nombre"},
    {"a decimal comma", "A;B;1\nA;B;12,5\n", 2, 5,
     "« 12,5 » n'est pas une distance entière : les valeurs du graphe sont des entiers ; arrondissez-la, ou écrivez "
     "toutes les distances en dixièmes (125)"},
    {"a decimal point", "A,B,0.25\n", 1, 5, "en centièmes (25)"},
    {"many decimals", "A,B,3.14159\n", 1, 5, "entiers ; arrondissez-la\n"},
    {"a decimal mark without decimals", "A;B;12,\n", 1, 5, "« 12, » n'est pas un nombre"},
    {"a decimal comma in a comma table", "A,B,12,5\n", 1, 5,
     "« 12,5 » : une virgule décimale dans un fichier séparé par des virgules coupe la distance en deux cellules"},
    {"a distance beyond 32 bits", "A;B;2147483648\n", 1, 5, "dépasse 32 bits"},
    {"a negative distance beyond 32 bits", "A;B;-2147483649\n", 1, 5, "dépasse 32 bits"},
    {"a cell too many", "A;B;1;1;2;3;4;x\n", 1, 15, "cellule en trop"},
    {"half a pair", "A;B;1;4.8;;2;50\n", 1, 11, "la latitude (y) de la ville de départ manque : x et y vont ensemble"},
    {"half the second pair", "A;B;1;4.8;45;;50\n", 1, 14, "la longitude (x) de la ville d'arrivée manque"},
    {"a coordinate that is not a number", "A;B;1;4.8;45;x;50\n", 1, 14,
     "« x » n'est pas un nombre : la longitude (x) de la ville d'arrivée est attendue"},
    {"a latitude off the globe", "A;B;1;4.8;95;2;50\n", 1, 11, "la latitude (y) 95 est hors de -90 à 90"},
    {"a town placed twice apart", "A;B;1;4.8;45;2;50\nA;C;1;4.9;45;3;50\n", 2, 7,
     "« A » placée ailleurs plus haut, en 4.8 45 : une ville a une seule place", true, 1},
    {"a town without a place among placed ones", "A;B;1;4.8;45;2;50\nB;C;1\n", 0, 0,
     "une ville sans coordonnées alors que d'autres en ont : « C »"},
    {"a quote left open", "A;B;1\n\"Lyon;B;1\n", 2, 1, "guillemet ouvert jusqu'à la fin de la ligne"},
    {"text after a closing quote", "\"Lyon\" x;B;1\n", 1, 8, "« x » après le guillemet qui ferme la cellule"},
    {"a name that is not UTF-8",
     "A;Orl\xE9"
     "ans;1\n",
     1, 6, "n'est pas du texte UTF-8 valide"},
    {"a control character in a name", "A;\"B\x01\";1\n", 1, 5, "caractère de contrôle U+0001"},
    {"no road at all", "depart;arrivee;distance\n\n", 0, 0, "aucune route"},
    {"an empty file", "", 0, 0, "aucune route"},
    {"a negative distance", "A;B;-5\n", 1, 5, "distance négative -5 : la méthode de Dijkstra", false},
    {"a distance of -1", "A;B;-1\n", 1, 5, "distance -1 : la matrice des valeurs la montre comme une absence d'arc",
     false},
};

TEST(ReadRoadCsv, NamesEachMistakeAtItsPlace) {
  for (const MistakeCase& c : kMistakes) {
    SCOPED_TRACE(c.name);
    graphe dj;
    const format_reading r = read_text(c.text, dj);
    // Asserted, not expected, because the next line takes the first element.
    ASSERT_EQ(r.findings.listed.size(), 1U) << findings_text(r);
    const format_finding& f = r.findings.listed[0];
    EXPECT_EQ(f.line, c.line);
    EXPECT_EQ(f.column, c.column);
    EXPECT_EQ(f.error, c.error);
    // The added line end lets a case pin the end of a message: for 3.14159, "arrondissez-la\n"
    // proves that no rescaled value is suggested, whereas 0.25 is offered as 25 hundredths.
    EXPECT_NE((f.message + "\n").find(c.message), std::string::npos) << f.message;
    EXPECT_EQ(f.note_line, c.note_line);
    EXPECT_EQ(r.findings.errors, c.error ? 1U : 0U);
  }
}

TEST(ReadRoadCsv, LeavesOutTheArcOfARowWithAnError) {
  graphe dj;
  // The faulty second row costs its own arc and nothing else: the third row is still read, and the
  // graph has three towns and two arcs.
  const format_reading r = read_text("A;B;1\nA;C;x\nB;C;2\n", dj);
  EXPECT_EQ(r.findings.errors, 1U);
  expect_same_record(dj, make_graph(3, {{0, 1, 1}, {1, 2, 2}}));
}

TEST(ReadRoadCsv, ListsAHundredFindingsAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += "A;B;1x\n";
  graphe dj;
  const format_reading r = read_text(text, dj);
  // The list stops at 100 while the error count goes on to 150, which leaves 50 unlisted.
  EXPECT_EQ(r.findings.listed.size(), kMaxFormatFindings);
  EXPECT_EQ(r.findings.errors, 150U);
  EXPECT_EQ(unlisted(r.findings), 50U);
  EXPECT_EQ(format_count_line(r.findings.errors, r.findings.warnings, unlisted(r.findings)),
            "150 erreurs et aucun avertissement ; 50 non listés, au-delà des 100 premiers");
}

TEST(ReadRoadCsv, NumbersManyTownsByTheirFirstAppearance) {
  // Past the first sizes of the table of names, and in rows long enough to
  // span the reader's chunks.
  std::string text;
  // Row t leads from town t to town t + 1, so each town first appears in numeric order and its
  // number equals the one in its name. 5000 towns make 4999 rows, with the distance t as a third
  // witness.
  const int towns = 5000;
  for (int t = 0; t + 1 < towns; ++t) {
    text += "ville numéro " + std::to_string(t) + std::string(20, 'x') + ";ville numéro " + std::to_string(t + 1) +
            std::string(20, 'x') + ";" + std::to_string(t) + "\n";
  }
  graphe dj;
  const format_reading r = read_text(text, dj);
  EXPECT_EQ(r.findings.listed.size(), 0U);
  ASSERT_EQ(dj.nbSommets, towns);
  ASSERT_EQ(dj.nbArcs, towns - 1);
  for (int t = 0; t + 1 < towns; ++t) {
    const auto k = static_cast<std::size_t>(t);
    EXPECT_EQ(dj.Initial[k], t);
    EXPECT_EQ(dj.Term[k], t + 1);
    EXPECT_EQ(dj.Val[k], t);
  }
  EXPECT_EQ(r.names.names[4321], "ville numéro 4321" + std::string(20, 'x'));
}

}  // namespace
