// Where a drawing puts vertices that have places: a map of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/vertex_names.h"

// map_positions()
//
// The positions, in inches, at which a drawing of the vertices `drawn`
// puts them, from their places `places` (longitude and latitude in degrees,
// per vertex): an equirectangular projection at the mean latitude of the
// vertices drawn, so that east is right, north is up and a degree of
// latitude is as long as it is on the ground there, scaled so that the
// longer side of the map is `side` inches, its lower left corner at 0, 0.
// A vertex not drawn is given 0, 0; the vertices all at one place stand at
// 0, 0. Time: O(n).
std::vector<vertex_place> map_positions(const std::vector<vertex_place>& places, const std::vector<std::size_t>& drawn,
                                        double side);

// The longer side, in inches, of the map of `count` vertices: room for a
// label around each on average, within what a picture can show.
double map_side(std::size_t count);

// "12.34": `inches` with two decimals, whatever the locale.
std::string inches_text(double inches);
