#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "description_check.h"
#include "main.h"
#include "support.h"
#include "tokens.h"

namespace {

const char* const kGenres[] = {"ouverture",         "finPrematuree", "compteAbsent", "jetonsEnTrop",
                               "sommetsNonPositif", "pasUnEntier",   "hors32Bits",   "sommetHorsGraphe",
                               "nbArcsDifferent",   "finAbsente",    "apresFin",     "valeurNegative",
                               "valeurMoinsUn"};
static_assert(sizeof kGenres / sizeof kGenres[0] == nbGenresConstat);

// "LINE:COLUMN kind grave: message", one string per finding.
std::vector<std::string> described(const verification& v) {
  std::vector<std::string> lines;
  for (const constat& c : v.constats) {
    lines.push_back(std::to_string(c.ligne) + ":" + std::to_string(c.colonne) + " " +
                    kGenres[static_cast<std::size_t>(c.genre)] + (c.erreur ? " erreur: " : " avertissement: ") +
                    c.message);
  }
  return lines;
}

// The summary must be what lecture sets on a new record.
void expect_summary_of_lecture(const verification& v, const std::string& path) {
  graphe dj;
  dj.nbSommets = -77;  // marks a count the file leaves unset
  dj.nbArcs = -77;
  capture_cout([&] { lecture(dj, path); });
  EXPECT_EQ(v.nbSommetsLu, dj.nbSommets != -77);
  if (v.nbSommetsLu) {
    EXPECT_EQ(v.nbSommets, dj.nbSommets);
  }
  EXPECT_EQ(v.nbArcsLu, dj.nbArcs != -77);
  if (v.nbArcsLu) {
    EXPECT_EQ(v.nbArcs, dj.nbArcs);
  }
  EXPECT_EQ(v.nbArcsLus, dj.Initial.size());
}

struct CheckCase {
  const char* name;
  std::string text;
  std::vector<std::string> findings;
};

const std::string kOutOfGraph = " hors du graphe (0 à 2) : l'arc est ignoré par les matrices et les meilleurs chemins";

const CheckCase kCases[] = {
    {"a clean file", "g 3\nnb_arc 2\ngraphe\n0 5 1\n1 2 2\nFIN\n", {}},
    {"a clean file with CR LF line ends", "g 3\r\nnb_arc 1\r\ngraphe\r\n0 5 1\r\nFIN\r\n", {}},
    {"an empty file", "", {"1:1 finPrematuree erreur: le fichier se termine avant le nombre de sommets"}},
    {"a label alone", "label\n", {"2:1 finPrematuree erreur: le fichier se termine avant le nombre de sommets"}},
    {"ends before nb_arc", "g 3", {"1:4 finPrematuree erreur: le fichier se termine avant « nb_arc »"}},
    {"ends before graphe", "g 3\nnb_arc 2\n", {"3:1 finPrematuree erreur: le fichier se termine avant « graphe »"}},
    {"ends inside an arc",
     "g 3\nnb_arc 2\ngraphe\n0 5 1\n1 2",
     {"2:8 nbArcsDifferent erreur: arcs déclarés : 2, arcs lus : 1",
      "5:4 finPrematuree erreur: le fichier se termine au milieu d'un arc, qui est ignoré"}},
    {"no FIN",
     "g 3\nnb_arc 1\ngraphe\n0 5 1\n",
     {"5:1 finAbsente avertissement: pas de « FIN » : les arcs se terminent avec le fichier"}},
    {"no FIN and no arc",
     "g 3 nb_arc 0 graphe",
     {"1:20 finAbsente avertissement: pas de « FIN » : les arcs se terminent avec le fichier"}},
    {"tokens after FIN",
     "g 3\nnb_arc 0\ngraphe\nFIN\n  0 5 1\n",
     {"5:3 apresFin avertissement: jetons après « FIN », jamais lus"}},
    {"a vertex count of 0",
     "g 0 nb_arc 0 graphe FIN",
     {"1:3 sommetsNonPositif erreur: nombre de sommets 0 : le graphe n'a aucun sommet"}},
    {"a negative vertex count and an arc",
     "g -3 nb_arc 1 graphe 0 5 1 FIN",
     {"1:3 sommetsNonPositif erreur: nombre de sommets -3 : le graphe n'a aucun sommet",
      "1:22 sommetHorsGraphe erreur: sommet de départ 0 hors du graphe (le graphe n'a aucun sommet) : l'arc est "
      "ignoré par les matrices et les meilleurs chemins",
      "1:26 sommetHorsGraphe erreur: sommet d'arrivée 1 hors du graphe (le graphe n'a aucun sommet) : l'arc est "
      "ignoré par les matrices et les meilleurs chemins"}},
    {"no vertex count", "g nb_arc 0 graphe FIN", {"1:3 compteAbsent erreur: aucun nombre de sommets avant « nb_arc »"}},
    {"no arc count", "g 3\nnb_arc\ngraphe\nFIN\n", {"3:1 compteAbsent erreur: aucun nombre d'arcs avant « graphe »"}},
    {"extra tokens before nb_arc",
     "g 3 7 5\nnb_arc 0 graphe FIN",
     {"1:5 jetonsEnTrop erreur: 3 jetons avant « nb_arc » au lieu d'un : le dernier, « 5 », donne le nombre de "
      "sommets 5"}},
    {"extra tokens before graphe",
     "g 3\nnb_arc 1 arcs\ngraphe\n0 5 1\nFIN\n",
     {"2:10 jetonsEnTrop erreur: 2 jetons avant « graphe » au lieu d'un : le dernier, « arcs », donne le nombre "
      "d'arcs 0",
      "2:10 pasUnEntier erreur: « arcs » n'est pas un entier : nombre d'arcs lu comme 0",
      "2:10 nbArcsDifferent erreur: arcs déclarés : 0, arcs lus : 1 ; ceux à partir de la ligne 4 sont dans les "
      "matrices mais ignorés par les meilleurs chemins"}},
    {"tokens that are not plain integers",
     "g 3x\nnb_arc 2\ngraphe\n1O 5 2\n0 x7 12abc\nFIN\n",
     {"1:3 pasUnEntier erreur: « 3x » n'est pas un entier : nombre de sommets lu comme 3",
      "4:1 pasUnEntier erreur: « 1O » n'est pas un entier : sommet de départ lu comme 1",
      "5:3 pasUnEntier erreur: « x7 » n'est pas un entier : valeur lue comme 0",
      "5:6 pasUnEntier erreur: « 12abc » n'est pas un entier : sommet d'arrivée lu comme 12",
      "5:6 sommetHorsGraphe erreur: sommet d'arrivée 12" + kOutOfGraph}},
    {"signs and leading zeros are plain", "g +3 nb_arc 003 graphe 0 -0 1 +1 +0 2 2 00 0 FIN", {}},
    {"FIN inside an arc",
     "g 3 nb_arc 2 graphe\n0 FIN 1\n2 1 FIN\nFIN\n",
     {"2:3 pasUnEntier erreur: « FIN » au milieu d'un arc n'est pas un entier : valeur lue comme 0",
      "3:5 pasUnEntier erreur: « FIN » au milieu d'un arc n'est pas un entier : sommet d'arrivée lu comme 0"}},
    {"numbers beyond 32 bits",
     "g 3 nb_arc 2 graphe\n0 99999999999 1\n1 -2147483649 2\n0 2147483647 1 0 -00002147483648 1\nFIN\n",
     {"1:12 nbArcsDifferent erreur: arcs déclarés : 2, arcs lus : 4 ; ceux à partir de la ligne 4 sont dans les "
      "matrices mais ignorés par les meilleurs chemins",
      "2:3 hors32Bits erreur: « 99999999999 » dépasse 32 bits : valeur lue comme 2147483647",
      "3:3 hors32Bits erreur: « -2147483649 » dépasse 32 bits : valeur lue comme -2147483648",
      "3:3 valeurNegative avertissement: valeur négative -2147483648 : la méthode de Dijkstra peut alors ne pas "
      "donner les meilleurs coûts",
      "4:18 valeurNegative avertissement: valeur négative -2147483648 : la méthode de Dijkstra peut alors ne pas "
      "donner les meilleurs coûts"}},
    {"arc ends outside the graph",
     "g 3 nb_arc 2 graphe\n0 5 3\n-1 2 2\nFIN\n",
     {"2:5 sommetHorsGraphe erreur: sommet d'arrivée 3" + kOutOfGraph,
      "3:1 sommetHorsGraphe erreur: sommet de départ -1" + kOutOfGraph}},
    {"more arcs declared than read",
     "g 3\nnb_arc 4\ngraphe\n0 5 1\n1 2 2\n0 1 2\nFIN\n",
     {"2:8 nbArcsDifferent erreur: arcs déclarés : 4, arcs lus : 3"}},
    {"a negative arc count",
     "g 3 nb_arc -1 graphe FIN",
     {"1:12 nbArcsDifferent erreur: arcs déclarés : -1, arcs lus : 0"}},
    {"negative values and -1",
     "g 3 nb_arc 2 graphe\n0 -1 1\n1 -4 2\nFIN\n",
     {"2:3 valeurMoinsUn avertissement: valeur -1 : négative, et la matrice des valeurs la montre comme une absence "
      "d'arc",
      "3:3 valeurNegative avertissement: valeur négative -4 : la méthode de Dijkstra peut alors ne pas donner les "
      "meilleurs coûts"}},
    // Columns count bytes from the line's start, so the CR of the line
    // before counts for nothing and a tab for one.
    {"columns after CR LF and tabs",
     "g 3\r\nnb_arc 1\r\ngraphe\r\n\t0 5 7\r\nFIN\r\n",
     {"4:6 sommetHorsGraphe erreur: sommet d'arrivée 7" + kOutOfGraph}},
    {"control bytes and long tokens shown in part",
     "g 3 nb_arc 1 graphe \x01x 5 1234567890123456789012345678901234567890123456789z FIN",
     {"1:21 pasUnEntier erreur: « \\x01x » n'est pas un entier : sommet de départ lu comme 0",
      "1:26 pasUnEntier erreur: « 1234567890123456789012345678901234567890… » n'est pas un entier : sommet d'arrivée "
      "lu comme 2147483647",
      "1:26 sommetHorsGraphe erreur: sommet d'arrivée 2147483647" + kOutOfGraph}},
};

TEST(Verifier, FindsEachKindOfMistakeWhereItLies) {
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = write_temp_file(c.text);
    verification v;
    const captured_output out = capture_cout([&] { v = verifier(path); });
    EXPECT_EQ(out.text, "");
    EXPECT_TRUE(v.ouvert);
    EXPECT_EQ(described(v), c.findings);
    uint64_t errors = 0;
    for (const constat& f : v.constats) errors += f.erreur ? 1 : 0;
    EXPECT_EQ(v.nbErreurs, errors);
    EXPECT_EQ(v.nbAvertissements, v.constats.size() - errors);
    expect_summary_of_lecture(v, path);
  }
}

// The same findings whatever the size of the buffer that the file streams
// through, so that tokens and line ends cross its end.
TEST(Verifier, FindsTheSameAcrossBufferBoundaries) {
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> want = described(verifier(write_temp_file(c.text)));
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
      SCOPED_TRACE("buffer of " + std::to_string(chunk));
      std::istringstream in(c.text);
      graphe_internal::line_count lines;
      graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
      src.lines = &lines;
      EXPECT_EQ(described(graphe_internal::check_description(src)), want);
    }
  }
}

TEST(Verifier, ReportsAFileThatCannotBeOpened) {
  const std::string missing = write_temp_file("") + ".missing";
  const std::string directory = std::filesystem::path(write_temp_file("")).parent_path().string();
  for (const std::string& name : {missing, directory, fixture("three_vertices.txt") + std::string(1, '\0')}) {
    SCOPED_TRACE(name);
    const verification v = verifier(name);
    EXPECT_FALSE(v.ouvert);
    EXPECT_EQ(described(v), (std::vector<std::string>{"0:0 ouverture erreur: impossible d'ouvrir le fichier"}));
    EXPECT_EQ(v.nbErreurs, 1U);
    EXPECT_FALSE(v.nbSommetsLu || v.nbArcsLu);
  }
}

// A fixture with the usual typing mistakes, with CR LF line ends.
TEST(Verifier, ListsTheMistakesOfAFixtureInFileOrder) {
  const verification v = verifier(fixture("typos_crlf.txt"));
  EXPECT_EQ(described(v),
            (std::vector<std::string>{
                "2:8 nbArcsDifferent erreur: arcs déclarés : 4, arcs lus : 3",
                "4:5 sommetHorsGraphe erreur: sommet d'arrivée 5 hors du graphe (0 à 3) : l'arc est ignoré par les "
                "matrices et les meilleurs chemins",
                "5:1 pasUnEntier erreur: « 1O » n'est pas un entier : sommet de départ lu comme 1",
                "6:3 valeurNegative avertissement: valeur négative -2 : la méthode de Dijkstra peut alors ne pas "
                "donner les meilleurs coûts",
                "7:1 finAbsente avertissement: pas de « FIN » : les arcs se terminent avec le fichier",
            }));
  EXPECT_EQ(v.nbErreurs, 3U);
  EXPECT_EQ(v.nbAvertissements, 2U);
  EXPECT_TRUE(v.nbSommetsLu && v.nbArcsLu);
  EXPECT_EQ(v.nbSommets, 4);
  EXPECT_EQ(v.nbArcs, 4);
  EXPECT_EQ(v.nbArcsLus, 3U);
}

// Past 100 findings of a kind, the others are only counted; other kinds are
// still listed.
TEST(Verifier, ListsTheFirstHundredOfAKindAndCountsTheRest) {
  std::string text = "g 2 nb_arc 250 graphe\n";
  for (int k = 0; k < 250; ++k) text += "0 -3 1\n";
  text += "0 5 9\nFIN\n";
  const verification v = verifier(write_temp_file(text));
  const auto negative = static_cast<std::size_t>(genreConstat::valeurNegative);
  std::vector<int64_t> listed;  // the lines of the negative values listed
  for (const constat& c : v.constats) {
    if (c.genre == genreConstat::valeurNegative) listed.push_back(c.ligne);
  }
  ASSERT_EQ(listed.size(), 100U);
  EXPECT_EQ(listed.front(), 2);
  EXPECT_EQ(listed.back(), 101);
  EXPECT_EQ(v.constats.back().ligne, 252);  // the arc to 9, listed after them
  EXPECT_EQ(v.nbOmis[negative], 150U);
  EXPECT_EQ(v.nbAvertissements, 250U);
  EXPECT_EQ(v.nbErreurs, 2U);  // the arc to 9 and the count
  for (std::size_t kind = 0; kind < nbGenresConstat; ++kind) {
    if (kind != negative) {
      EXPECT_EQ(v.nbOmis[kind], 0U) << kGenres[kind];
    }
  }
}

}  // namespace
