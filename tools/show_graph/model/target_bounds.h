// Lower bounds of the cost of the best path from each vertex to one target,
// made from the places of the vertices, for the search of
// meilleurCheminVers() (A*).
#pragma once

#include <cstdint>
#include <vector>

#include "main.h"
#include "model/vertex_names.h"

// target_bounds()
//
// Per vertex of `dj`, a bound that never exceeds the cost of its best path
// to `cible` on the arcs considered, and is consistent (an arc's value plus
// the bound at its end is never below the bound at its start), from
// `places`, one per vertex: k times the straight distance to the target's
// place, k the least ratio of an arc's value to the distance between its
// ends. The values and the places need no common unit: k converts one into
// the other, so that a bound holds whatever the places measure, as long as
// the arcs join the places given. The distance is the plane's on the
// longitude, scaled by the cosine of the mean latitude, and the latitude: a
// distance in the mathematical sense, which is all that the bound needs.
// Each arc's distance is taken a little longer than computed, and the
// bounds rounded down, so that the rounding of the computation cannot make
// a bound too high. Arcs between two vertices at the same place bound
// nothing; an arc of value 0 between two places makes k 0. Empty, for no
// bound at all, where none can be proved: no places, a target outside the
// graph, a negative value among the arcs considered, k 0 or no arc between
// two places.
std::vector<int64_t> target_bounds(const graphe& dj, const std::vector<vertex_place>& places, int32_t cible);
