#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "description_reader.h"
#include "main.h"
#include "support.h"
#include "tokens.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ReadCase {
  const char* name;
  std::string text;
  int32_t nbSommets, nbArcs;
  std::vector<int32_t> Initial, Val, Term;
  std::string echo;  // what follows " Nombre de sommet : " on the line
};

const std::string kNul(1, '\0');
const std::string kLong(100, '0');  // leading zeros, more of them than a token keeps

const ReadCase kCases[] = {
    {"three vertices", "g 3\nnb_arc 2\ngraphe\n0 5 1\n1 2 2\nFIN\n", 3, 2, {0, 1}, {5, 2}, {1, 2}, "3"},
    {"crlf line ends", "g 2\r\nnb_arc 1\r\ngraphe\r\n0 4 1\r\nFIN\r\n", 2, 1, {0}, {4}, {1}, "2"},
    {"one line, tabs, vertical tabs and form feeds", "g\t2\vnb_arc\f1 graphe \t 0 4 1 FIN", 2, 1, {0}, {4}, {1}, "2"},
    {"count echoed as written", "g 03 nb_arc 0 graphe FIN", 3, 0, {}, {}, {}, "03"},
    {"last token before nb_arc wins", "g 3 7 5 nb_arc 1 graphe FIN", 5, 1, {}, {}, {}, "3"},
    {"last token before graphe wins", "g 3 nb_arc 1 9 graphe FIN", 3, 9, {}, {}, {}, "3"},
    {"graphe right after nb_arc", "g 3 nb_arc graphe 0 1 2 FIN", 3, 0, {0}, {1}, {2}, "3"},
    {"second token is nb_arc", "g nb_arc 2 graphe FIN", 0, 2, {}, {}, {}, "nb_arc"},
    {"FIN right after graphe", "g 3 nb_arc 2 graphe FIN 0 1 2", 3, 2, {}, {}, {}, "3"},
    {"tokens after FIN are not read", "g 3 nb_arc 1 graphe 0 1 2 FIN 1 1 1 FIN", 3, 1, {0}, {1}, {2}, "3"},
    {"FIN inside a triple counts as 0", "g 3 nb_arc 1 graphe 1 FIN 2 2 FIN FIN FIN", 3, 1, {1, 2}, {0, 0}, {2, 0}, "3"},
    {"markers match case", "g 3 NB_ARC nb_arc 1 Graphe graphe 0 1 2 fin 1 1 FIN", 0, 0, {0, 0}, {1, 1}, {2, 1}, "3"},
    {"token values",
     "g 3 nb_arc 4 graphe x7 12abc -3 +5 - --3 99999999999 -99999999999 2147483648 "
     "-2147483648 2147483647 -2147483649 FIN",
     3,
     4,
     {0, 5, kMax, kMin},
     {12, 0, kMin, kMax},
     {-3, 0, kMax, kMin},
     "3"},
    {"count token that is not a number", "g abc nb_arc 1 graphe FIN", 0, 1, {}, {}, {}, "abc"},
    {"no FIN: arcs end with the input", "g 3 nb_arc 2 graphe 0 5 1 1 2 2", 3, 2, {0, 1}, {5, 2}, {1, 2}, "3"},
    {"a triple cut short is dropped", "g 3 nb_arc 2 graphe 0 5 1 1 2", 3, 2, {0}, {5}, {1}, "3"},
    {"a triple cut after its first token is dropped", "g 3 nb_arc 2 graphe 0 5 1 1\n", 3, 2, {0}, {5}, {1}, "3"},
    {"ends inside the vertex count", "g 3 4", 4, 0, {}, {}, {}, "3"},
    {"ends inside the arc count", "g 3 nb_arc 2", 3, 2, {}, {}, {}, "3"},
    {"ends right after graphe", "g 3 nb_arc 2 graphe", 3, 2, {}, {}, {}, "3"},
    {"a single token", "label\n", 0, 0, {}, {}, {}, "label"},
    {"a single token with no line end", "  label", 0, 0, {}, {}, {}, "label"},
    {"blanks only", " \n\t\r\n", 0, 0, {}, {}, {}, ""},
    {"empty file", "", 0, 0, {}, {}, {}, ""},
    {"NUL and non-ASCII bytes belong to tokens",
     "l" + kNul + "b 2" + kNul + "\xC3\xA9 nb_arc 1 graphe 0\xFF 3 1" + kNul + " FIN",
     2,
     1,
     {0},
     {3},
     {1},
     "2" + kNul + "\xC3\xA9"},
    {"lone CRs end lines", "g 3\rnb_arc 1\rgraphe\r0 4 1\rFIN\r", 3, 1, {0}, {4}, {1}, "3"},
    // Longer than the bytes a token that crosses a buffer's end keeps: the
    // values are those of the whole tokens, the count is echoed whole.
    {"a count longer than the bytes kept", "g " + kLong + "7 nb_arc 0 graphe FIN", 7, 0, {}, {}, {}, kLong + "7"},
    {"numbers longer than the bytes kept",
     "g 3 nb_arc 1 graphe +" + kLong + "2 -" + std::string(100, '9') + " 1" + std::string(100, 'x') + " FIN",
     3,
     1,
     {2},
     {kMin},
     {1},
     "3"},
    {"a marker word followed by more than the bytes kept",
     "g 3 nb_arc 0 graphe FIN" + std::string(100, 'N') + " 0 1 2",
     3,
     0,
     {0},
     {0},
     {1},
     "3"},
};

void expect_record(const graphe& dj, const ReadCase& c) {
  graphe want;
  want.nbSommets = c.nbSommets;
  want.nbArcs = c.nbArcs;
  want.Initial = c.Initial;
  want.Val = c.Val;
  want.Term = c.Term;
  expect_same_record(dj, want);
}

TEST(Lecture, ReadsEveryShape) {
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = write_temp_file(c.text);
    graphe dj;
    bool ok = false;
    const captured_output out = capture_cout([&] { ok = lecture(dj, path); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(out.text, " Nombre de sommet : " + c.echo + "\n");
    EXPECT_TRUE(flushed_after_every_line(out));
    expect_record(dj, c);
  }
}

// Tokens and line ends that cross the end of the read buffer, down to a
// buffer of one byte, give the same record and echo.
TEST(Lecture, ReadsTheSameAcrossBufferBoundaries) {
  for (const ReadCase& c : kCases) {
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
      SCOPED_TRACE(std::string(c.name) + ", buffer of " + std::to_string(chunk));
      std::istringstream in(c.text);
      graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
      graphe dj;
      const captured_output out = capture_cout([&] { graphe_internal::read_description(dj, src, -1); });
      EXPECT_EQ(out.text, " Nombre de sommet : " + c.echo + "\n");
      expect_record(dj, c);
    }
  }
}

// A stream that cannot seek, as a pipe: the label, which the reader skips
// and reads again only to echo it, is kept on the way instead.
class one_way_buf : public std::streambuf {
 public:
  explicit one_way_buf(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 private:
  std::string text_;
};

TEST(Lecture, EchoesTheLabelOfAStreamThatCannotGoBack) {
  for (const ReadCase& c : kCases) {
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
      SCOPED_TRACE(std::string(c.name) + ", buffer of " + std::to_string(chunk));
      one_way_buf buf(c.text);
      std::istream in(&buf);
      ASSERT_EQ(in.tellg(), std::streampos(-1));
      graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
      graphe dj;
      const captured_output out = capture_cout([&] { graphe_internal::read_description(dj, src, -1); });
      EXPECT_EQ(out.text, " Nombre de sommet : " + c.echo + "\n");
      expect_record(dj, c);
    }
  }
}

TEST(Lecture, ReadsTheFixtureFilesAlike) {
  for (const char* name : {"three_vertices.txt", "three_vertices_crlf.txt"}) {
    SCOPED_TRACE(name);
    graphe dj;
    const captured_output out = capture_cout([&] { EXPECT_TRUE(lecture(dj, fixture(name))); });
    EXPECT_EQ(out.text, " Nombre de sommet : 3\n");
    expect_record(dj, kCases[0]);
  }
}

// A file that cannot be opened prints nothing, leaves the record as it was
// and is reported as a failure.
TEST(Lecture, FailsWithoutTouchingTheRecordWhenTheFileCannotBeOpened) {
  const std::string existing = write_temp_file("g 3 nb_arc 1 graphe 0 1 2 FIN");
  const std::string dir = std::filesystem::path(existing).parent_path().string();
  const struct {
    const char* name;
    std::string path;
  } kUnopenable[] = {
      {"missing file", dir + "/no_such_file.txt"},
      {"directory", dir},
      {"name with a NUL that would open an existing file", existing + std::string(1, '\0') + "x"},
  };
  for (const auto& c : kUnopenable) {
    SCOPED_TRACE(c.name);
    graphe dj;
    dj.nbSommets = 8;
    dj.nbArcs = 9;
    dj.Initial = {1};
    dj.Val = {2};
    dj.Term = {3};
    bool ok = true;
    const captured_output out = capture_cout([&] { ok = lecture(dj, c.path); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(dj.nbSommets, 8);
    EXPECT_EQ(dj.nbArcs, 9);
    EXPECT_EQ(dj.Initial, std::vector<int32_t>{1});
    EXPECT_EQ(dj.Val, std::vector<int32_t>{2});
    EXPECT_EQ(dj.Term, std::vector<int32_t>{3});
  }
}

TEST(Lecture, AppendsTheArcsOfASecondFileAndOverwritesTheCounts) {
  graphe dj;
  const captured_output out = capture_cout([&] {
    lecture(dj, fixture("three_vertices.txt"));
    lecture(dj, write_temp_file("g 5 nb_arc 1 graphe 4 9 3 FIN"));
    lecture(dj, fixture("three_vertices.txt"));
  });
  EXPECT_EQ(out.text, " Nombre de sommet : 3\n Nombre de sommet : 5\n Nombre de sommet : 3\n");
  EXPECT_EQ(dj.nbSommets, 3);
  EXPECT_EQ(dj.nbArcs, 2);
  EXPECT_EQ(dj.Initial, (std::vector<int32_t>{0, 1, 4, 0, 1}));
  EXPECT_EQ(dj.Val, (std::vector<int32_t>{5, 2, 9, 5, 2}));
  EXPECT_EQ(dj.Term, (std::vector<int32_t>{1, 2, 3, 1, 2}));
}

TEST(Lecture, ReadsTokensOfAnyLengthWhole) {
  const std::string label(10 << 20, 'L');
  const std::string count = "7" + std::string(3 << 20, '0') + "x";
  graphe dj;
  const captured_output out =
      capture_cout([&] { lecture(dj, write_temp_file(label + "\n" + count + "\nnb_arc 1 graphe 0 1 2 FIN")); });
  EXPECT_EQ(out.text, " Nombre de sommet : " + count + "\n");
  EXPECT_EQ(dj.nbSommets, kMax);
  EXPECT_EQ(dj.Initial, std::vector<int32_t>{0});
}

// The declared arc count only sizes the room reserved for the arcs; a false,
// huge count does not claim memory for arcs the file cannot hold.
TEST(Lecture, ReservesNoMoreThanTheFileCanHold) {
  graphe dj;
  capture_cout([&] { lecture(dj, write_temp_file("g 3 nb_arc 2147483647 graphe 0 5 1 1 2 2 FIN")); });
  EXPECT_EQ(dj.nbArcs, kMax);
  EXPECT_EQ(dj.Initial.size(), 2u);
  EXPECT_LE(dj.Initial.capacity(), 16u);
}

}  // namespace
