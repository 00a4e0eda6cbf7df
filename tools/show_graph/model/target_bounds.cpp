#include "model/target_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// The place of a vertex in the plane of the distances: its longitude scaled
// by `scale`, its latitude.
struct point {
  double x;
  double y;
};

// What each arc's distance is taken longer by, in degrees (about a tenth of
// a millimetre): far beyond the rounding of the points and of their
// distances (below 1e-13 degrees for coordinates up to 180), so that the
// ratio of an arc never exceeds its real one.
constexpr double kSlack = 1e-9;

// The highest bound given: meilleurCheminVers() takes bounds up to 2^62. A
// bound cut to a constant stays consistent, the values being 0 or more.
constexpr double kHighestBound = 2305843009213693952.0;  // 2^61

double distance(point a, point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<int64_t> target_bounds(const graphe& dj, const std::vector<vertex_place>& places, int32_t cible) {
  const std::size_t n = static_cast<std::size_t>(std::max(dj.nbSommets, 0));
  if (places.size() != n || cible < 0 || static_cast<std::size_t>(cible) >= n) return {};
  double latitudes = 0;
  for (const vertex_place& p : places) latitudes += p.y;
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  const double scale = std::cos(latitudes / static_cast<double>(n) * kRadiansPerDegree);
  std::vector<point> points(n);
  for (std::size_t v = 0; v < n; ++v) points[v] = point{places[v].x * scale, places[v].y};

  // The least ratio of a value to a distance, over the arcs between two places.
  double k = std::numeric_limits<double>::infinity();
  for (std::size_t a = 0; a < nombreArcsLus(dj); ++a) {
    if (!arcConsidere(dj, a)) continue;
    if (dj.Val[a] < 0) return {};
    const point from = points[static_cast<std::size_t>(dj.Initial[a])];
    const point to = points[static_cast<std::size_t>(dj.Term[a])];
    // The same place: the bounds at both ends are the same, whatever k.
    if (from.x == to.x && from.y == to.y) continue;
    k = std::min(k, static_cast<double>(dj.Val[a]) / (distance(from, to) + kSlack));
  }
  if (!(k > 0) || std::isinf(k)) return {};

  const point target = points[static_cast<std::size_t>(cible)];
  std::vector<int64_t> bounds(n);
  for (std::size_t v = 0; v < n; ++v) {
    const double bound = std::floor(std::min(k * distance(points[v], target), kHighestBound));
    bounds[v] = static_cast<int64_t>(bound);
  }
  bounds[static_cast<std::size_t>(cible)] = 0;
  return bounds;
}
