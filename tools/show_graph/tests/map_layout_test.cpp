#include "drawing/map_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

TEST(MapPositions, PutsEastRightAndNorthUpAtTheMeanLatitude) {
  // Three towns at latitude 60, where a degree of longitude is half a
  // degree of latitude long, and one north of them.
  const std::vector<vertex_place> places{{10, 60}, {14, 60}, {12, 60}, {12, 64}, {99, 0}};
  const std::vector<vertex_place> at = map_positions(places, {0, 1, 2, 3}, 8);
  // The mean latitude is 61: a degree of longitude is cos(61°) long.
  const double shrink = std::cos(61 * 3.14159265358979323846 / 180);
  const double scale = 8 / 4.0;  // the 4 degrees of latitude are the longer side
  EXPECT_DOUBLE_EQ(at[0].x, 0);
  EXPECT_DOUBLE_EQ(at[1].x, 4 * shrink * scale);
  EXPECT_DOUBLE_EQ(at[2].x, 2 * shrink * scale);
  EXPECT_DOUBLE_EQ(at[0].y, 0);
  EXPECT_DOUBLE_EQ(at[3].y, 8);
  EXPECT_DOUBLE_EQ(at[4].x, 0);  // not drawn
}

TEST(MapPositions, PutsTownsAtOnePlaceAtTheOrigin) {
  const std::vector<vertex_place> at = map_positions({{5, 5}, {5, 5}}, {0, 1}, 10);
  EXPECT_DOUBLE_EQ(at[1].x, 0);
  EXPECT_DOUBLE_EQ(at[1].y, 0);
  EXPECT_TRUE(map_positions({}, {}, 10).empty());
}

TEST(InchesText, WritesTwoDecimals) {
  EXPECT_EQ(inches_text(0), "0.00");
  EXPECT_EQ(inches_text(12.345), "12.35");
  EXPECT_EQ(inches_text(3.1), "3.10");
  EXPECT_EQ(inches_text(-0.5), "-0.50");
}

}  // namespace
