// The vertices named by letters, as a classroom's exercise names its towns:
// A, B, ... Z, then AA, AB, ... AZ, BA, ... ZZ, AAA...
#pragma once

#include <cstddef>
#include <string>

#include "model/vertex_names.h"

// letter_name()
//
// The name of vertex `v` in letters: the numbering of spreadsheet columns,
// 0 being "A", 25 "Z", 26 "AA", 701 "ZZ" and 702 "AAA".
std::string letter_name(std::size_t v);

// The names of `count` vertices in letters, without places.
vertex_names letter_names(std::size_t count);
