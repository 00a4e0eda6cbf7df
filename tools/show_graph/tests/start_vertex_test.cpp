/*
 * Checks how read_start() turns a text into a start vertex and how start_outside_message() reports
 * one the graph lacks. A table of texts drives the first test; the second passes fresh readings
 * straight to the message, which shows the start without its plus sign or leading zeros.
 */
#include "plan/start_vertex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct StartCase {
  const char* text;
  bool integer;
  bool fits;
  int32_t value;
  const char* decimal;
};

// An integer past 32 bits keeps its digits in decimal while value stays 0, as with 2147483648, so
// value means something where fits is true.
const StartCase kStarts[] = {
    {"0", true, true, 0, "0"},
    {"4", true, true, 4, "4"},
    {"+1", true, true, 1, "1"},
    {"007", true, true, 7, "7"},
    {"+0002", true, true, 2, "2"},
    {"-1", true, true, -1, "-1"},
    {"-0", true, true, 0, "0"},
    {"-000", true, true, 0, "0"},
    {"2147483647", true, true, 2147483647, "2147483647"},
    {"-2147483648", true, true, INT32_MIN, "-2147483648"},
    {"2147483648", true, false, 0, "2147483648"},
    {"99999999999", true, false, 0, "99999999999"},
    {"000000000000000000042", true, true, 42, "42"},
    {"", false, false, 0, ""},
    {"+", false, false, 0, ""},
    {"-", false, false, 0, ""},
    {"1x", false, false, 0, ""},
    {"x1", false, false, 0, ""},
    {" 1", false, false, 0, ""},
    {"1 ", false, false, 0, ""},
    {"--1", false, false, 0, ""},
    {"0x10", false, false, 0, ""},
};

TEST(ReadStart, ReadsAnIntegerAsADescriptionFileWritesIt) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const start_vertex s = read_start(c.text);
    EXPECT_EQ(s.integer, c.integer);
    EXPECT_EQ(s.fits, c.fits);
    EXPECT_EQ(s.value, c.value);
    EXPECT_EQ(s.decimal, c.decimal);
  }
}

// The second argument counts the vertices: 5 gives 0 to 4. With 0 the range would end at -1, hence
// the other wording.
TEST(StartOutsideMessage, NamesTheStartAsReadAndTheRangeOfTheGraph) {
  EXPECT_EQ(start_outside_message(read_start("+05"), 5), "sommet de départ 5 hors du graphe (0 à 4)");
  EXPECT_EQ(start_outside_message(read_start("-1"), 1), "sommet de départ -1 hors du graphe (0 à 0)");
  EXPECT_EQ(start_outside_message(read_start("99999999999"), 3), "sommet de départ 99999999999 hors du graphe (0 à 2)");
  EXPECT_EQ(start_outside_message(read_start("0"), 0),
            "sommet de départ 0 hors du graphe (le graphe n'a aucun sommet)");
}

}  // namespace
