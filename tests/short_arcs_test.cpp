// The arcs of short plain numbers, which lecture() and the check read straight
// from the loaded buffer, give what reading them one word at a time gives: the
// same record, echo and findings, whatever the words around them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "check_text.h"
#include "description_check.h"
#include "description_reader.h"
#include "support.h"
#include "tokens.h"

namespace {

// Too small a buffer to hold an arc with a blank before it and a byte after
// it: every word is read one by one.
constexpr std::size_t kWordByWord = 6;

struct reading {
  graphe dj;
  std::string echo;
  verification v;
};

reading read_with_lecture(const std::string& text, std::size_t chunk) {
  std::istringstream in(text);
  graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
  reading r;
  r.echo = capture_cout([&] { graphe_internal::read_description(r.dj, src, -1); }).text;
  return r;
}

reading read_and_check(const std::string& text, std::size_t chunk) {
  std::istringstream in(text);
  graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
  reading r;
  r.echo = capture_cout([&] { r.v = graphe_internal::read_and_check_description(r.dj, src, -1); }).text;
  return r;
}

verification check(const std::string& text, std::size_t chunk) {
  std::istringstream in(text);
  graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
  return graphe_internal::check_description(src);
}

// Reads `text` through the usual buffer and one word at a time, each way.
void expect_read_alike(const std::string& text) {
  const std::size_t usual = 1 << 16;
  const reading want = read_with_lecture(text, kWordByWord);
  const reading got = read_with_lecture(text, usual);
  EXPECT_EQ(got.echo, want.echo);
  expect_same_record(got.dj, want.dj);
  const std::string findings = check_text(check(text, kWordByWord));
  EXPECT_EQ(check_text(check(text, usual)), findings);
  const reading both = read_and_check(text, usual);
  EXPECT_EQ(both.echo, want.echo);
  expect_same_record(both.dj, want.dj);
  EXPECT_EQ(check_text(both.v), findings);
}

// Arc lines whose words are short plain numbers in and out of the graph, and
// every other shape a word of an arc takes: long, signed, zero-led, not a
// number, "FIN" inside an arc; lines of one to five words, with LF, CR LF or a
// lone CR, blank lines, and every blank byte between and around the words.
std::string random_file(std::mt19937_64& rng, int lines) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char* const odd[] = {"123456789", "1234567890", "0000000004", "007", "+5",         "-0",        "-3",
                             "-1",        "1x",         "x",          "FIN", "2147483648", "4294967301"};
  const char* const ends[] = {"\n", "\r\n", "\r"};
  const char* const blanks[] = {" ", "\t", "  ", "\v", "\f", " \t "};
  const int n = pick(1, 12);
  const std::string end = ends[pick(0, 2)];
  std::string text =
      "g " + std::to_string(n) + end + "nb_arc " + std::to_string(pick(0, lines + 2)) + end + "graphe" + end;
  for (int k = 0; k < lines; ++k) {
    if (pick(0, 30) == 0) text += end;
    if (pick(0, 30) == 0) text += blanks[pick(0, 5)];
    const int words = pick(0, 10) == 0 ? pick(1, 5) : 3;
    for (int w = 0; w < words; ++w) {
      if (w > 0) text += pick(0, 10) == 0 ? blanks[pick(0, 5)] : " ";
      text += pick(0, 20) == 0 ? odd[pick(0, 12)] : std::to_string(pick(0, n + (pick(0, 20) == 0 ? 3 : -1)));
    }
    if (pick(0, 30) == 0) text += blanks[pick(0, 5)];
    text += pick(0, 50) == 0 ? ends[pick(0, 2)] : end;
  }
  if (pick(0, 5) != 0) text += "FIN" + end;
  return text;
}

TEST(ShortArcs, ReadAsWordByWordWhateverTheWordsAround) {
  std::mt19937_64 rng(20261216);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = random_file(rng, static_cast<int>(rng() % 40));
    SCOPED_TRACE(::testing::PrintToString(text));
    expect_read_alike(text);
    if (::testing::Test::HasFailure()) return;
  }
}

// Past the arcs that the parallel-arc table sees, the check keeps its state
// for a run of lines and stores it at the end: the findings there, and the
// first arc past a declared count, keep their places.
TEST(ShortArcs, KeepThePlacesOfTheFindingsPastTheArcsCompared) {
  const std::size_t arcs = nbArcsCompares + 5000;
  std::string text = "g 1000\r\nnb_arc " + std::to_string(arcs - 300) + "\r\ngraphe\r\n";
  for (std::size_t k = 0; k < arcs; ++k) {
    const std::size_t from = k % 1000;
    const std::size_t to = (k / 1000 + k) % 1000;
    if (k == nbArcsCompares + 100) {
      text += "\t" + std::to_string(from) + " -1 " + std::to_string(to) + "\r\n";
    } else if (k == nbArcsCompares + 2000) {
      text += std::to_string(from) + " 7 1000\r\n";
    } else if (k == nbArcsCompares + 3000) {
      text += std::to_string(from) + " 7x " + std::to_string(to) + "\r\n";
    } else {
      text += std::to_string(from) + " " + std::to_string(k % 97) + " " + std::to_string(to) + "\r\n";
    }
  }
  text += "FIN\r\n";
  expect_read_alike(text);
  const verification v = check(text, 1 << 16);
  EXPECT_EQ(v.nbArcsLus, arcs);
  ASSERT_EQ(v.constats.size(), 4U) << check_text(v);
  EXPECT_EQ(v.constats[0].genre, genreConstat::nbArcsDifferent);
  ASSERT_EQ(v.constats[0].notes.size(), 1U);
  EXPECT_EQ(v.constats[0].notes[0].ligne, static_cast<int64_t>(arcs - 300 + 4));
  EXPECT_EQ(v.constats[1].genre, genreConstat::valeurMoinsUn);
  EXPECT_EQ(v.constats[1].ligne, static_cast<int64_t>(nbArcsCompares + 100 + 4));
  EXPECT_EQ(v.constats[1].colonne, 2 + static_cast<int64_t>(std::to_string((nbArcsCompares + 100) % 1000).size()) + 1);
  EXPECT_EQ(v.constats[2].genre, genreConstat::sommetHorsGraphe);
  EXPECT_EQ(v.constats[2].ligne, static_cast<int64_t>(nbArcsCompares + 2000 + 4));
  EXPECT_EQ(v.constats[3].genre, genreConstat::pasUnEntier);
  EXPECT_EQ(v.constats[3].ligne, static_cast<int64_t>(nbArcsCompares + 3000 + 4));
}

}  // namespace
