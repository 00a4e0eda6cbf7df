/*
 * Pins the French wording of the progress lines drawn while a file is read and while results are
 * written, and the trimming that keeps such a line on one terminal row. Each test walks a table of
 * inputs and compares the returned string with the expected one exactly. Lengths count bytes here,
 * not characters, so an "é" weighs two.
 */
#include "console/progress_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(ReadingText, SaysTheBytesReadOutOfTheSize) {
  struct Case {
    std::string source;
    uint64_t done;
    int64_t size;
    std::string line;
  };
  // Figures are cut, not rounded: 999,999 bytes give 999 ko and 39.99 % gives 39. A size of -1
  // drops the total and the percentage; a size of 0 reads as 100 %.
  const Case kCases[] = {
      {"big.txt", 312'000'000, 600'000'000, "lecture de big.txt : 312 Mo sur 600 Mo (52 %)"},
      {"big.txt", 600'000'000, 600'000'000, "lecture de big.txt : 600 Mo sur 600 Mo (100 %)"},
      {"petit.txt", 999'999, 2'500'000, "lecture de petit.txt : 999 ko sur 2 Mo (39 %)"},
      {"vide.txt", 0, 0, "lecture de vide.txt : 0 ko sur 0 ko (100 %)"},
      {"l'entrée standard", 45'678'901, -1, "lecture de l'entrée standard : 45 Mo"},
      // A long name keeps its end, and the counts stay.
      {std::string(60, 'd') + "/graphe.txt", 1'000'000, 2'000'000,
       "lecture de …" + std::string(31, 'd') + "/graphe.txt : 1 Mo sur 2 Mo (50 %)"},
      // Cut at the start of a character.
      {repeated("é", 40) + "x", 0, -1, "lecture de …" + repeated("é", 28) + "x : 0 ko"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(reading_text(c.source, c.done, c.size), c.line);
    // The line of 28 "é" stops at 78 bytes, because one more "é" would make 80.
    EXPECT_LE(c.line.size(), kProgressWidth);
  }
}

TEST(WritingText, SaysTheLinesWrittenOutOfThoseExpected) {
  struct Case {
    uint64_t done, expected;
    const char* line;
  };
  // Zero takes the singular, as in French. The total and percentage vanish when nothing is
  // expected or when more lines are written than expected.
  const Case kCases[] = {
      {4096, 1'000'001, "écriture des résultats : 4096 lignes sur 1000001 (0 %)"},
      {1, 2, "écriture des résultats : 1 ligne sur 2 (50 %)"},
      {10, 10, "écriture des résultats : 10 lignes sur 10 (100 %)"},
      {0, 0, "écriture des résultats : 0 ligne"},
      {12, 10, "écriture des résultats : 12 lignes"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(writing_text(c.done, c.expected), c.line);
  }
}

TEST(Fitted, KeepsALineOnOneRow) {
  struct Case {
    const char* name;
    std::string line, shown;
  };
  // 78 "x" and an "é" make 80 bytes; the whole "é" goes, since half of it would be broken UTF-8.
  const Case kCases[] = {
      {"control characters", "a\nb\rc\td\x1b", "a?b?c?d?"},
      {"a row's worth", std::string(79, 'x'), std::string(79, 'x')},
      {"too long", std::string(100, 'x'), std::string(79, 'x')},
      {"a character across the end", std::string(78, 'x') + "é", std::string(78, 'x')},
      {"UTF-8 kept", "calcul des meilleurs chemins…", "calcul des meilleurs chemins…"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitted(c.line), c.shown);
  }
}

}  // namespace
