/*
 * Checks the reader of vertex names, which takes lines of tab-separated fields: a number, a name
 * and, optionally, a longitude and a latitude. Texts go through read_text() into a names_reading,
 * which holds the names and places by vertex number, the findings, and the count of mistakes
 * found. A table gives one mistake a row with its exact place, and other tests cover the size
 * limit, a line end split between reads, the cap on findings and their printed form.
 */
#include "model/vertex_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

names_reading read_text(const std::string& text, int32_t vertices) {
  std::istringstream in(text);
  return read_vertex_names(in, vertices);
}

// The lines come out of order, yet names and places are indexed by vertex: Worcester, on the
// second data line, is entry 2. Spaces around a number or a name are dropped, a plus sign is
// taken, and the last line needs no line end. The comma stays in a name, since tabs alone part the
// fields.
TEST(ReadVertexNames, ReadsNamesAndPlaces) {
  const names_reading r = read_text(
      "# number, name, longitude, latitude\n"
      "\n"
      "0\tBoston, MA\t-71.06\t42.36\r\n"
      "  2 \t Worcester, MA \t-71.80\t+42.27\n"
      "1\tSão Paulo\t-46.63\t-23.55",
      3);
  EXPECT_EQ(r.found, 0U);
  EXPECT_EQ(r.names.names, (std::vector<std::string>{"Boston, MA", "São Paulo", "Worcester, MA"}));
  ASSERT_EQ(r.names.places.size(), 3U);
  EXPECT_DOUBLE_EQ(r.names.places[0].x, -71.06);
  EXPECT_DOUBLE_EQ(r.names.places[2].y, 42.27);
  EXPECT_DOUBLE_EQ(r.names.places[1].y, -23.55);
}

// The names have one entry a vertex even for an empty file, so an index below the vertex count is
// valid; the places are empty when no line gives coordinates. A lone CR ends the first line here.
TEST(ReadVertexNames, LeavesAVertexWithoutALineUnnamedAndGivesNoPlacesWithoutCoordinates) {
  const names_reading r = read_text("1\tUn\r2\tDeux\n", 4);
  EXPECT_EQ(r.found, 0U);
  EXPECT_EQ(r.names.names, (std::vector<std::string>{"", "Un", "Deux", ""}));
  EXPECT_TRUE(r.names.places.empty());
  EXPECT_EQ(read_text("", 2).names.names, (std::vector<std::string>{"", ""}));
}

// A file of one mistake, the finding it gives and its place; with a note,
// the note's line.
struct MistakeCase {
  const char* name;
  int32_t vertices;
  std::string text;
  // Lines and columns count from 1, and columns count bytes: in the row with the 0xE3 byte, the
  // number, the tab and the S come first, so the column is 4. Both are 0 for a mistake that
  // belongs to no line, such as a vertex left out.
  int64_t line;
  int64_t column;
  std::string message;  // a part of it
  // The earlier line that the mistake conflicts with, 0 where there is no note.
  int64_t note_line = 0;
};

const MistakeCase kMistakes[] = {
    {"a number outside the graph", 3, "0\tA\n3\tB\n", 2, 1, "sommet 3 hors du graphe (0 à 2)"},
    {"a negative number", 3, "-1\tA\n", 1, 1, "sommet -1 hors du graphe"},
    {"a number beyond 32 bits", 3, "99999999999999\tA\n", 1, 1, "hors du graphe"},
    {"a number that is not an integer", 3, "1.5\tA\n", 1, 1, "« 1.5 » n'est pas un numéro de sommet"},
    {"a letter O for a zero", 3, "O\tA\n", 1, 1, "« O » n'est pas un numéro de sommet"},
    {"a vertex named twice", 3, "0\tA\n\n1\tB\n0\tC\n", 4, 1, "sommet 0 nommé deux fois", 1},
    {"a coordinate that is not a number", 1, "0\tA\t-71,06\t42.36\n", 1, 5, "« -71,06 » n'est pas un nombre"},
    {"a latitude that is not a number", 1, "0\tA\t-71.06\tnan\n", 1, 12, "la latitude (y) est attendue"},
    {"a longitude past 180", 1, "0\tA\t-200\t42\n", 1, 5, "la longitude (x) -200 est hors de -180 à 180"},
    {"a latitude past 90", 1, "0\tA\t10\t91\n", 1, 8, "la latitude (y) 91 est hors de -90 à 90"},
    {"coordinates missing after a line with them", 2, "0\tA\t1\t2\n1\tB\n", 2, 4, "coordonnées manquantes", 1},
    {"coordinates after a line without them", 2, "0\tA\n1\tB\t1\t2\n", 2, 5, "coordonnées données", 1},
    {"a vertex without a line among placed ones", 2, "0\tA\t1\t2\n", 0, 0,
     "sans ligne, donc sans coordonnées alors que les autres en ont : le sommet 1"},
    {"a tab inside a name", 3, "0\tBoston\tMA\n", 1, 9, "3 champs séparés par des tabulations"},
    {"too many fields", 3, "0\tA\t1\t2\t3\n", 1, 8, "5 champs"},
    {"no name", 3, "0\n", 1, 2, "une tabulation et un nom sont attendus"},
    {"an empty name", 2, "0\t  \t1\t2\n1\tB\t1\t2\n", 1, 3, "nom vide pour le sommet 0"},
    {"a name that is not UTF-8", 3, "0\tS\xE3o Paulo\n", 1, 4, "n'est pas du texte UTF-8 valide"},
    {"an overlong UTF-8 form", 3, "0\tA\xC0\xAF\n", 1, 4, "UTF-8"},
    {"a UTF-8 character cut short", 3, "0\tAB\xE2\x82\n", 1, 5, "UTF-8"},
    {"a control character in a name", 3, "0\tA\x07Z\n", 1, 4, "caractère de contrôle U+0007"},
    {"a DEL in a name", 3, "0\tAZ\x7F\n", 1, 5, "caractère de contrôle U+007F"},
    // C1 control characters, which terminals take as commands as they take C0.
    {"the first C1 control character", 3, "0\tA\xC2\x80Z\n", 1, 4, "caractère de contrôle U+0080"},
    {"a next line character", 3, "0\tA\xC2\x85Z\n", 1, 4, "caractère de contrôle U+0085"},
    {"a control sequence introducer", 3,
     "0\tAB\xC2\x9B"
     "31m\n",
     1, 5, "caractère de contrôle U+009B"},
    {"the last C1 control character", 3, "0\t\xC2\x9F\n", 1, 3, "caractère de contrôle U+009F"},
    // A byte order mark is skipped at the start alone; the columns count it.
    {"a mistake after a byte order mark", 3, "\xEF\xBB\xBFx\tA\n", 1, 4, "« x » n'est pas un numéro de sommet"},
    {"a name missing after a byte order mark", 3,
     "\xEF\xBB\xBF"
     "0\n",
     1, 5, "une tabulation et un nom"},
    {"a byte order mark past the start", 3,
     "0\tA\n\xEF\xBB\xBF"
     "1\tB\n",
     2, 1,
     "« \xEF\xBB\xBF"
     "1 » n'est pas un numéro de sommet"},
    // 65,536 bytes and 256 a vertex: the first byte past them is at
    // column 65,792 - 4 + 1 of line 2, after the 4 bytes of line 1.
    {"a file past its limit", 1, "0\tA\n#" + std::string(70000, 'x'), 2, 65789,
     "fichier des noms trop long pour un graphe de 1 sommet : il dépasse ici 65792 octets (65536, plus 256 par "
     "sommet), la suite n'est pas lue"},
    {"a file past its limit after its last line end", 1, "0\tA\n#" + std::string(65786, 'x') + "\n0", 3, 1,
     "trop long"},
};

TEST(ReadVertexNames, NamesEachMistakeAtItsPlace) {
  for (const MistakeCase& c : kMistakes) {
    SCOPED_TRACE(c.name);
    const names_reading r = read_text(c.text, c.vertices);
    // These two stop the whole test, not just this row, because front() on an empty list would be
    // undefined; the rows after a failing one are then not checked.
    ASSERT_EQ(r.found, 1U);
    ASSERT_EQ(r.findings.size(), 1U);
    const names_finding& f = r.findings.front();
    EXPECT_EQ(f.line, c.line);
    EXPECT_EQ(f.column, c.column);
    EXPECT_NE(f.message.find(c.message), std::string::npos) << f.message;
    EXPECT_EQ(f.note_line, c.note_line);
    EXPECT_EQ(f.note.empty(), c.note_line == 0);
  }
}

// The byte order mark must not become part of the first number, or vertex 0 would be refused. The
// byte 0x82 would end a C1 character after 0xC2, but not after 0xC3.
TEST(ReadVertexNames, SkipsAByteOrderMarkAndTakesCharactersBeyondTheControlOnes) {
  // U+00A0 (0xC2 0xA0) follows the C1 range; Â (0xC3 0x82) shares a byte with it.
  const names_reading r = read_text(
      "\xEF\xBB\xBF"
      "0\tA\xC2\xA0"
      "B\n1\t\xC3\x82tre\n",
      2);
  EXPECT_EQ(r.found, 0U);
  EXPECT_EQ(r.names.names, (std::vector<std::string>{"A\xC2\xA0"
                                                     "B",
                                                     "\xC3\x82tre"}));
}

TEST(ReadVertexNames, ReadsAFileAsLongAsItsLimit) {
  EXPECT_EQ(names_file_limit(0), 65536U);
  EXPECT_EQ(names_file_limit(1000), 65536U + 256000U);
  std::string text = "7\tSept\n";
  // Empty lines pad the text to exactly 65536 + 256000 = 321536 bytes. They give no finding, so
  // the one that appears when a single byte is added can come from the limit alone.
  text += std::string(static_cast<std::size_t>(names_file_limit(1000)) - text.size(), '\n');
  const names_reading r = read_text(text, 1000);
  EXPECT_EQ(r.found, 0U);
  EXPECT_EQ(r.names.names[7], "Sept");
  EXPECT_EQ(read_text(text + "\n", 1000).found, 1U);
}

// The file is read 65,536 bytes at a time: a CR LF split between two reads
// is one line end.
TEST(ReadVertexNames, TakesACrLfAcrossTwoReadsForOneLineEnd) {
  // The # and 65,534 letters fill 65,535 bytes, so the CR is the last byte of the first read and
  // the LF the first of the second. Taken as two line ends, they would put the bad line at 4
  // instead of 3.
  const names_reading r = read_text("#" + std::string(65534, 'c') + "\r\n7\tSept\r\nx\tX\n", 1000);
  EXPECT_EQ(r.names.names[7], "Sept");
  ASSERT_EQ(r.found, 1U);
  EXPECT_EQ(r.findings.front().line, 3);
}

TEST(ReadVertexNames, ListsEveryMistakeUpToItsLimitAndCountsTheOthers) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += "x\tA\n";
  const names_reading r = read_text(text, 3);
  EXPECT_EQ(r.found, 150U);
  EXPECT_EQ(r.findings.size(), kMaxNamesFindings);
  EXPECT_EQ(r.findings.back().line, 100);
}

// Naming vertex 0 twice also leaves vertex 1 without a line, hence two findings from one text. The
// note follows its own finding, and the finding that belongs to no line is written without line
// and column.
TEST(NamesFindingLines, WritesThemAsCompilersDo) {
  const names_reading r = read_text("0\tA\t1\t2\n0\tB\t1\t2\n", 2);
  EXPECT_EQ(names_finding_lines(r, "noms.txt"),
            (std::vector<std::string>{"noms.txt:2:1: erreur: sommet 0 nommé deux fois\n",
                                      "noms.txt:1:1: note: son premier nom est donné ici\n",
                                      "noms.txt: erreur: sans ligne, donc sans coordonnées alors que les autres en "
                                      "ont : le sommet 1\n"}));
}

}  // namespace
