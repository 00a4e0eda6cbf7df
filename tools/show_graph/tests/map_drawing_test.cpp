// The README's map of the cities, as Graphviz drew it: each city stands
// where its coordinates say.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/vertex_names.h"

namespace {

std::string file_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of the attribute `name` of the first element after `from` in
// `svg` that has it.
double attribute_after(const std::string& svg, std::size_t from, const std::string& name) {
  const std::size_t at = svg.find(" " + name + "=\"", from);
  if (at == std::string::npos) return 0;
  return std::stod(svg.substr(at + name.size() + 3));
}

struct drawn_vertex {
  vertex_place place;  // longitude and latitude
  double x = 0;        // in the SVG: rightwards
  double y = 0;        // in the SVG: downwards
};

TEST(MapDrawing, PutsEachCityOfTheReadmeWhereItsCoordinatesSay) {
  std::ifstream names(EXAMPLES_FOLDER "/villes_noms.txt", std::ios::binary);
  const names_reading r = read_vertex_names(names, 128);
  ASSERT_EQ(r.found, 0U);
  ASSERT_EQ(r.names.places.size(), 128U);
  const std::string svg = file_text(EXAMPLES_FOLDER "/villes.svg");
  std::vector<drawn_vertex> drawn;
  for (std::size_t v = 0; v < 128; ++v) {
    const std::size_t group = svg.find("<g id=\"s" + std::to_string(v) + "\" class=\"node\">");
    ASSERT_NE(group, std::string::npos) << "vertex " << v;
    drawn.push_back({r.names.places[v], attribute_after(svg, group, "cx"), attribute_after(svg, group, "cy")});
  }
  // Two cities a twentieth of a degree apart or more are drawn in that
  // order; closer ones at most a rounding of a position apart the other way.
  constexpr double kApart = 0.05;
  constexpr double kRounding = 1.5;  // points
  std::size_t misplaced = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    for (std::size_t j = 0; j < drawn.size(); ++j) {
      const drawn_vertex& a = drawn[i];
      const drawn_vertex& b = drawn[j];
      const bool west_of =
          (a.place.x + kApart < b.place.x && a.x >= b.x) || (a.place.x < b.place.x && a.x > b.x + kRounding);
      const bool south_of =
          (a.place.y + kApart < b.place.y && a.y <= b.y) || (a.place.y < b.place.y && a.y + kRounding < b.y);
      if (west_of || south_of) {
        ++misplaced;
        ADD_FAILURE() << "vertices " << i << " and " << j << (west_of ? ": west and east" : ": south and north")
                      << " the other way round";
      }
    }
  }
  EXPECT_EQ(misplaced, 0U);
}

}  // namespace
