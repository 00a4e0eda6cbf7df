/*
 * Projects longitudes and latitudes onto a flat page, and sizes and prints that page in inches.
 * map_positions() takes the extent and the mean latitude in one pass over the drawn vertices, then
 * places them in a second.
 */
#include "drawing/map_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

}  // namespace

std::vector<vertex_place> map_positions(const std::vector<vertex_place>& places, const std::vector<std::size_t>& drawn,
                                        double side) {
  std::vector<vertex_place> at(places.size());
  if (drawn.empty()) return at;
  double mean = 0;
  double west = places[drawn.front()].x;
  double east = west;
  double south = places[drawn.front()].y;
  double north = south;
  for (const std::size_t v : drawn) {
    const vertex_place& p = places[v];
    mean += p.y;
    west = std::min(west, p.x);
    east = std::max(east, p.x);
    south = std::min(south, p.y);
    north = std::max(north, p.y);
  }
  mean /= static_cast<double>(drawn.size());
  // At a mean latitude of 60 the factor is 0.5, so 2 degrees of longitude by 1 of latitude make a
  // square.
  const double shrink = std::cos(mean * kDegree);
  const double longest = std::max((east - west) * shrink, north - south);
  // A single point has no extent: 0 avoids dividing by it.
  const double scale = longest > 0 ? side / longest : 0;
  for (const std::size_t v : drawn) {
    at[v] = vertex_place{(places[v].x - west) * shrink * scale, (places[v].y - south) * scale};
  }
  return at;
}

double map_side(std::size_t count) { return std::clamp(3.5 * std::sqrt(static_cast<double>(count)), 4.0, 40.0); }

std::string inches_text(double inches) {
  const auto hundredths = static_cast<int64_t>(std::llround(inches * 100));
  // The sign is printed apart, or -0.05 would lose it, its whole part being 0.
  const int64_t whole = (hundredths < 0 ? -hundredths : hundredths) / 100;
  const int64_t rest = (hundredths < 0 ? -hundredths : hundredths) % 100;
  return std::string(hundredths < 0 ? "-" : "") + std::to_string(whole) + "." + (rest < 10 ? "0" : "") +
         std::to_string(rest);
}
