/*
 * Checks the readers of DIMACS graph and coordinate files, and the choice of a format from a file
 * name. Small texts are fed through string streams; valid ones are compared with the record or
 * places expected, and tables of faulty ones pair each text with the one finding it must give.
 * Both tables go through expect_the_mistake, which also requires that a single mistake causes no
 * further findings.
 */
#include "files/dimacs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "files/graph_format.h"
#include "support.h"

namespace {

// The graph is returned through dj, the findings and names through the result.
format_reading read_graph(const std::string& text, graphe& dj) {
  std::istringstream in(text);
  return read_dimacs_graph(in, dj);
}

format_reading read_places(const std::string& text, int32_t vertices) {
  std::istringstream in(text);
  return read_dimacs_places(in, vertices);
}

// The name g.gr appears at the head of each finding line, so expected texts must start with it.
std::string findings_text(const format_reading& r) { return joined(format_finding_lines(r.findings, "g.gr")); }

TEST(ReadDimacsGraph, NumbersTheVerticesFromZero) {
  graphe dj;
  // The text mixes what the reader must accept: blank lines, comments between arcs, tabs, a plus
  // sign, a zero length, a self loop, the endings \r\n and \r, and a last line without an ending.
  // Vertices count from 1 in the file, so "a 1 2 7" becomes the arc 0 to 1 of value 7.
  const format_reading r = read_graph(
      "c 9th DIMACS challenge\n"
      "c\n"
      "p sp 3 4\n"
      "a 1 2 7\n"
      "\n"
      "c a comment among the arcs\n"
      "a\t2 3\t0\r\n"
      "a 3 1 +5\r"
      "a 3 3 12",
      dj);
  EXPECT_EQ(findings_text(r), "");
  expect_same_record(dj, make_graph(3, {{0, 7, 1}, {1, 0, 2}, {2, 5, 0}, {2, 12, 2}}));
  EXPECT_TRUE(r.names.names.empty());
  EXPECT_TRUE(r.names.places.empty());
}

// A file of one mistake, the finding it gives and its place.
struct MistakeCase {
  const char* name;
  std::string text;
  // Lines and columns count from 1; 0 for both means that the finding concerns the file as a
  // whole.
  int64_t line;
  int64_t column;
  std::string message;  // a part of it
  // False for a warning, such as a negative length, which the reader reports without calling it an
  // error.
  bool error = true;
  // The earlier line that the finding refers to, such as the first of two problem lines; 0 when
  // there is none.
  int64_t note_line = 0;
};

// When a field is missing, the column is the one just past the text: "p sp 2" has 6 characters, so
// 7. A wrong arc count is placed on the count in the problem line. An arc line with an error still
// counts towards the declared number, otherwise "a 1 3 3" would give a second finding.
const MistakeCase kGraphMistakes[] = {
    {"no problem line", "c nothing\n", 0, 0, "pas de ligne « p sp SOMMETS ARCS » : le fichier ne décrit aucun graphe"},
    {"an arc before the problem line", "a 1 2 3\na 2 1 3\np sp 2 2\n", 1, 1,
     "arc avant la ligne « p sp SOMMETS ARCS »"},
    {"a second problem line", "p sp 2 1\na 1 2 3\np sp 2 1\n", 3, 1, "deuxième ligne « p »", true, 1},
    {"another problem", "p max 2 1\na 1 2 3\n", 1, 3, "problème « max » au lieu de « sp »"},
    {"a problem line short of a count", "p sp 2\n", 1, 7,
     "ligne « p » incomplète : « p sp SOMMETS ARCS » est attendue"},
    {"a problem line with a word too many", "p sp 2 0 x\n", 1, 10, "« x » en trop"},
    {"a vertex count that is not a number", "p sp deux 0\n", 1, 6, "« deux » n'est pas un entier : nombre de sommets"},
    {"no vertex", "p sp 0 0\n", 1, 6, "nombre de sommets 0 : le graphe n'a aucun sommet"},
    {"a vertex count beyond 32 bits", "p sp 3000000000 0\n", 1, 6, "nombre de sommets 3000000000 dépasse 32 bits"},
    {"a negative arc count", "p sp 2 -1\n", 1, 8, "nombre d'arcs -1 : un nombre positif ou nul est attendu"},
    {"a line of another type", "p sp 2 1\ne 1 2 3\na 1 2 3\n", 2, 1,
     "ligne de type « e » : c (commentaire), p (problème) ou a (arc) est attendu"},
    {"an arc short of its length", "p sp 2 1\na 1 2\n", 2, 6,
     "ligne d'arc incomplète : « a DÉPART ARRIVÉE LONGUEUR » est attendue"},
    {"an arc with a field too many", "p sp 2 1\na 1 2 3 4\n", 2, 9, "« 4 » en trop"},
    {"a vertex that is not a number", "p sp 2 1\na 1 x 3\n", 2, 5, "« x » n'est pas un numéro de sommet"},
    {"vertex 0, the file numbering from 1", "p sp 2 1\na 0 2 3\n", 2, 3, "sommet 0 hors du graphe (1 à 2)"},
    {"a vertex past the count", "p sp 2 1\na 1 3 3\n", 2, 5, "sommet 3 hors du graphe (1 à 2)"},
    {"a length that is not an integer", "p sp 2 1\na 1 2 2.5\n", 2, 7,
     "« 2.5 » n'est pas un entier : la longueur de l'arc est attendue"},
    {"a length beyond 32 bits", "p sp 2 1\na 1 2 99999999999999999999999\n", 2, 7, "dépasse 32 bits"},
    {"fewer arcs than declared", "p sp 2 3\na 1 2 3\na 2 1 3\n", 1, 8, "arcs déclarés : 3, arcs lus : 2"},
    {"more arcs than declared", "p sp 2 1\na 1 2 3\na 2 1 3\n", 1, 8, "arcs déclarés : 1, arcs lus : 2"},
    {"a negative length", "p sp 2 1\na 1 2 -4\n", 2, 7, "longueur négative -4", false},
    {"a length of -1", "p sp 2 1\na 1 2 -1\n", 2, 7, "longueur -1 : la matrice des valeurs", false},
};

void expect_the_mistake(const MistakeCase& c, const format_reading& r) {
  // A failed ASSERT leaves only this function, so the loops that call it go on to the next case.
  // It also guards the access to listed[0].
  ASSERT_EQ(r.findings.listed.size(), 1U) << findings_text(r);
  const format_finding& f = r.findings.listed[0];
  EXPECT_EQ(f.line, c.line);
  EXPECT_EQ(f.column, c.column);
  EXPECT_EQ(f.error, c.error);
  // Only a part of the message is compared, so a case can leave out the end of a long text.
  EXPECT_NE(f.message.find(c.message), std::string::npos) << f.message;
  EXPECT_EQ(f.note_line, c.note_line);
}

TEST(ReadDimacsGraph, NamesEachMistakeAtItsPlace) {
  for (const MistakeCase& c : kGraphMistakes) {
    SCOPED_TRACE(c.name);
    // A new graph for each case keeps one text from leaving arcs for the next.
    graphe dj;
    expect_the_mistake(c, read_graph(c.text, dj));
  }
}

TEST(ReadDimacsGraph, LeavesOutTheArcOfALineWithAnError) {
  graphe dj;
  const format_reading r = read_graph("p sp 3 3\na 1 2 1\na 1 4 1\na 2 3 2\n", dj);
  EXPECT_EQ(r.findings.errors, 1U);
  // The declared count stays 3 although two arcs are kept, and the arc after the faulty line is
  // still read.
  expect_same_record(dj, make_graph(3, 3, {{0, 1, 1}, {1, 2, 2}}));
}

TEST(ReadDimacsGraph, GivesTheFindingsInFileOrder) {
  graphe dj;
  const format_reading r = read_graph("p sp 2 3\na 1 2 -4\nx\n", dj);
  EXPECT_EQ(findings_text(r),
            "g.gr:1:8: erreur: arcs déclarés : 3, arcs lus : 1\n"
            "g.gr:2:7: avertissement: longueur négative -4 : la méthode de Dijkstra peut alors ne pas donner les "
            "meilleurs coûts\n"
            "g.gr:3:1: erreur: ligne de type « x » : c (commentaire), p (problème) ou a (arc) est attendu\n");
}

TEST(ReadDimacsPlaces, ReadsMillionthsOfADegreeAsDegrees) {
  // The lines come in the order 2, 1, 3, so places must be stored by vertex number. Values are
  // divided by a million: 2350000 gives 2.35. The third vertex sits on the limits -180 and -90,
  // which are accepted.
  const format_reading r = read_places(
      "c coordinates\n"
      "p aux sp co 3\n"
      "v 2 -73530767 41085396\n"
      "v 1 2350000 48860000\r\n"
      "v 3 -180000000 -90000000\n",
      3);
  EXPECT_EQ(findings_text(r), "");
  ASSERT_EQ(r.names.places.size(), 3U);
  EXPECT_DOUBLE_EQ(r.names.places[0].x, 2.35);
  EXPECT_DOUBLE_EQ(r.names.places[0].y, 48.86);
  EXPECT_DOUBLE_EQ(r.names.places[1].x, -73.530767);
  EXPECT_DOUBLE_EQ(r.names.places[1].y, 41.085396);
  EXPECT_DOUBLE_EQ(r.names.places[2].x, -180);
  EXPECT_TRUE(r.names.names.empty());
}

// These texts are read for a graph of one vertex, so a count of 2 or a line for vertex 2 is a
// mistake. A vertex whose own line is faulty is not reported again as lacking coordinates: "v 1 0"
// gives one finding.
const MistakeCase kPlaceMistakes[] = {
    {"no problem line", "c nothing\n", 0, 0, "pas de ligne « p aux sp co SOMMETS »"},
    {"a place before the problem line", "v 1 0 0\np aux sp co 1\nv 1 0 0\n", 1, 1, "coordonnées avant la ligne"},
    {"a problem line of a graph", "p sp 1 0\nv 1 0 0\n", 1, 1, "ligne « p aux sp co SOMMETS » attendue"},
    {"the places of another graph", "p aux sp co 2\nv 1 0 0\n", 1, 13,
     "2 sommets placés, le graphe en a 1 : ces coordonnées sont celles d'un autre graphe"},
    {"a line of another type", "p aux sp co 1\na 1 0 0\nv 1 0 0\n", 2, 1, "ligne de type « a »"},
    {"a place short of y", "p aux sp co 1\nv 1 0\n", 2, 6, "ligne de coordonnées incomplète : « v SOMMET X Y »"},
    {"a vertex outside the graph", "p aux sp co 1\nv 1 0 0\nv 2 0 0\n", 3, 3, "sommet 2 hors du graphe (1 à 1)"},
    {"a vertex placed twice", "p aux sp co 1\nv 1 0 0\nv 1 5 5\n", 3, 3, "sommet 1 placé deux fois", true, 2},
    {"a coordinate in degrees", "p aux sp co 1\nv 1 4.84 45760000\n", 2, 5,
     "« 4.84 » n'est pas un entier : la longitude (x) en millionièmes de degré est attendue"},
    {"a longitude off the globe", "p aux sp co 1\nv 1 -180000001 0\n", 2, 5,
     "la longitude (x) -180000001 est hors de -180000000 à 180000000 (des millionièmes de degré sont attendus)"},
    {"a vertex without a line", "p aux sp co 1\n", 0, 0, "sans coordonnées : le sommet 1"},
};

TEST(ReadDimacsPlaces, NamesEachMistakeAtItsPlace) {
  for (const MistakeCase& c : kPlaceMistakes) {
    SCOPED_TRACE(c.name);
    expect_the_mistake(c, read_places(c.text, 1));
  }
}

TEST(GraphFormat, KnowsAFileByTheEndingOfItsName) {
  EXPECT_EQ(format_of_name("routes.csv"), graph_format::csv);
  // Only the ending of the last path component counts, in either case; the ".gr" of the folder is
  // ignored.
  EXPECT_EQ(format_of_name("dossier.gr/routes.CSV"), graph_format::csv);
  EXPECT_EQ(format_of_name("routes.tsv"), graph_format::csv);
  EXPECT_EQ(format_of_name("USA-road-d.NY.gr"), graph_format::dimacs);
  EXPECT_EQ(format_of_name("graphe.txt"), graph_format::description);
  // Without a dot "gr" is a plain name, and falls back to the description format as does "-".
  EXPECT_EQ(format_of_name("gr"), graph_format::description);
  EXPECT_EQ(format_of_name("-"), graph_format::description);
  EXPECT_EQ(format_named("dimacs"), graph_format::dimacs);
  // Format names, unlike file endings, must match in lower case.
  EXPECT_EQ(format_named("CSV"), std::nullopt);
  EXPECT_EQ(places_beside("data/usa.gr"), "data/usa.co");
  // The new ending follows the case of the old one; a name without an ending gets .co added.
  EXPECT_EQ(places_beside("USA.GR"), "USA.CO");
  EXPECT_EQ(places_beside("/dev/stdin"), "/dev/stdin.co");
}

}  // namespace
