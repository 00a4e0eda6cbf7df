/*
 * Checks what it takes to treat one-way arcs as roads open both ways, with the letter names of
 * vertices alongside. The first tests add return arcs to a record and run the best paths over the
 * result. The later ones walk the text of a file to find where each arc stands, warn of roads
 * already given in the opposite direction, and merge those warnings into the findings of the
 * reader's check. Positions matter throughout: arcs by index, findings by line and column.
 */
#include "model/roads_both_ways.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/roads_given_twice.h"
#include "main.h"
#include "model/letter_names.h"
#include "records.h"

namespace {

struct ReturnCase {
  const char* name;
  graphe before;
  int32_t nbArcs;         // after
  std::vector<arc> arcs;  // after, in order
  // For each arc after the call, the index of the arc that goes the other way, or kNo.
  std::vector<std::size_t> other;
};

constexpr std::size_t kNo = kNoOtherWay;

// In the first case arcs 0 and 1 are followed by their returns at 2 and 3, hence {2, 3, 0, 1}. A
// loop gets no return. The declared count splits the arcs in two groups, each followed by its own
// returns: with 1 declared of 2 read, the new count is 2 and the undeclared pair comes after. With
// 4 declared and 1 read, the excess of 3 is kept on top of the 2 arcs, giving 5.
const ReturnCase kReturns[] = {
    {"each arc followed by the returns of its group",
     make_graph(3, {{0, 5, 1}, {1, 2, 2}}),
     4,
     {{0, 5, 1}, {1, 2, 2}, {1, 5, 0}, {2, 2, 1}},
     {2, 3, 0, 1}},
    {"a loop is its own way back",
     make_graph(2, {{0, 1, 0}, {0, 3, 1}}),
     3,
     {{0, 1, 0}, {0, 3, 1}, {1, 3, 0}},
     {kNo, 2, 1}},
    {"the arcs past the declared count come back past it",
     make_graph(3, 1, {{0, 5, 1}, {1, 2, 2}}),
     2,
     {{0, 5, 1}, {1, 5, 0}, {1, 2, 2}, {2, 2, 1}},
     {1, 0, 3, 2}},
    {"a declared count above the arcs read keeps its excess",
     make_graph(3, 4, {{0, 5, 1}}),
     5,
     {{0, 5, 1}, {1, 5, 0}},
     {1, 0}},
    {"a negative declared count considers none", make_graph(3, -2, {{0, 5, 1}}), -2, {{0, 5, 1}, {1, 5, 0}}, {1, 0}},
};

TEST(RoadsBothWays, AddsTheWayBackOfEachArcWithinItsGroup) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.name);
    graphe dj = c.before;
    EXPECT_EQ(add_return_arcs(dj), c.other);
    EXPECT_EQ(dj.nbArcs, c.nbArcs);
    // Guards the indexing below; the declared count may differ from the arcs really held.
    ASSERT_EQ(nombreArcsLus(dj), c.arcs.size());
    for (std::size_t k = 0; k < c.arcs.size(); ++k) {
      EXPECT_EQ(dj.Initial[k], c.arcs[k].initial) << k;
      EXPECT_EQ(dj.Val[k], c.arcs[k].val) << k;
      EXPECT_EQ(dj.Term[k], c.arcs[k].term) << k;
    }
  }
}

// The best paths of a graph of roads both ways: from either end of a road
// its other end is reached at its value.
TEST(RoadsBothWays, GiveTheSameCostsFromEitherEnd) {
  // 4 + 1 + 2 makes 7 in both directions, and from 3 back to 1 costs 2 + 1.
  graphe dj = make_graph(4, {{0, 4, 1}, {1, 1, 2}, {2, 2, 3}});
  add_return_arcs(dj);
  const parcours from_0 = meilleursChemins(dj, 0);
  const parcours from_3 = meilleursChemins(dj, 3);
  EXPECT_EQ(from_0.chemin[3].cout, 7);
  EXPECT_EQ(from_3.chemin[0].cout, 7);
  EXPECT_EQ(from_3.chemin[1].cout, 3);
}

struct LetterCase {
  std::size_t vertex;
  const char* name;
};

TEST(LetterNames, CountAsSpreadsheetColumnsDo) {
  // There is no letter for zero, so after Z (25) comes AA (26). One and two letters name 26 + 676
  // = 702 vertices, so ZZ is 701 and AAA 702.
  const LetterCase cases[] = {{0, "A"},   {1, "B"},   {25, "Z"},   {26, "AA"},   {27, "AB"},
                              {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {18277, "ZZZ"}};
  for (const LetterCase& c : cases) EXPECT_EQ(letter_name(c.vertex), c.name) << c.vertex;
  EXPECT_EQ(letter_names(3).names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(letter_names(3).places.empty());
}

// The arcs of `text`, fed `chunk` bytes at a time.
std::vector<placed_arc> arcs_of(const std::string& text, std::size_t chunk) {
  // The walk keeps its state in `w` between pieces, so a number or a CR LF cut in two must read as
  // if whole. `chunk` must not be 0, or the loop would never advance.
  arc_walk w;
  for (std::size_t at = 0; at < text.size(); at += chunk) walk_bytes(w, std::string_view(text).substr(at, chunk));
  end_walk(w);
  return w.arcs;
}

TEST(RoadsGivenTwice, PlacesEachArcAsTheReaderReadsIt) {
  // A label of two words, CR LF and lone CR line ends, an arc over two lines,
  // words after FIN.
  const std::string text = "deux mots 3\r\nnb_arc 2 graphe\r0 5\n 1\n  1 -2 2 FIN 7 7 7\n";
  // One byte at a time cuts each number and line end of several bytes; the full size reads all in
  // one piece. The places must not depend on it.
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{4}, text.size()}) {
    SCOPED_TRACE(chunk);
    const std::vector<placed_arc> arcs = arcs_of(text, chunk);
    ASSERT_EQ(arcs.size(), 2U);
    EXPECT_EQ(arcs[0].from, 0);
    EXPECT_EQ(arcs[0].value, 5);
    EXPECT_EQ(arcs[0].to, 1);
    EXPECT_EQ(arcs[0].line, 3);
    EXPECT_EQ(arcs[0].column, 1);
    EXPECT_EQ(arcs[1].from, 1);
    EXPECT_EQ(arcs[1].value, -2);
    EXPECT_EQ(arcs[1].line, 5);
    EXPECT_EQ(arcs[1].column, 3);
  }
}

TEST(RoadsGivenTwice, WarnsOfTheSecondDirectionWithTheFirst) {
  const std::vector<placed_arc> arcs = {{0, 3, 1, 4, 1}, {1, 2, 2, 5, 1}, {2, 2, 1, 6, 1},
                                        {1, 4, 0, 7, 1}, {2, 1, 2, 8, 1}, {0, 3, 1, 9, 1}};
  const std::vector<constat> found = road_given_twice_findings(arcs);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].ligne, 6);
  EXPECT_FALSE(found[0].erreur);
  EXPECT_EQ(found[0].message,
            "route de 2 à 1 déjà donnée de 1 à 2 : --non-oriente la fait aller dans les deux sens, elle compte deux "
            "fois");
  ASSERT_EQ(found[0].notes.size(), 1U);
  EXPECT_EQ(found[0].notes[0].ligne, 5);
  EXPECT_EQ(found[0].notes[0].message, "la route de 1 à 2");
  // Another value: two roads, the cheaper one taken. The third 0 -> 1 has
  // no way back left to pair with, and the loop none at all.
  EXPECT_EQ(found[1].ligne, 7);
  EXPECT_EQ(found[1].notes[0].ligne, 4);
  EXPECT_NE(found[1].message.find("(valeur 4) déjà donnée de 0 à 1 (valeur 3)"), std::string::npos);
}

TEST(RoadsGivenTwice, JoinTheCheckInFileOrder) {
  verification v;
  v.constats.resize(2);
  v.constats[0].ligne = 2;
  v.constats[0].colonne = 8;
  v.constats[1].ligne = 9;
  v.constats[1].colonne = 1;
  v.nbAvertissements = 2;
  std::vector<constat> found(2);
  found[0].ligne = 6;
  found[0].message = "six";
  found[1].ligne = 9;
  found[1].colonne = 3;
  found[1].message = "neuf";
  add_findings(v, found);
  ASSERT_EQ(v.constats.size(), 4U);
  EXPECT_EQ(v.constats[0].ligne, 2);
  EXPECT_EQ(v.constats[1].message, "six");
  EXPECT_EQ(v.constats[2].ligne, 9);
  EXPECT_EQ(v.constats[2].colonne, 1);
  EXPECT_EQ(v.constats[3].message, "neuf");
  EXPECT_EQ(v.nbAvertissements, 4U);
}

}  // namespace
