// The vertex of --vers, as written on the command line: a number or a name.
#pragma once

#include <cstdint>
#include <string>

#include "model/vertex_names.h"

// find_target()
//
// Sets `cible` to the vertex that `text` names in a graph of `nbSommets`
// vertices named by `names` (no name where empty), and returns the line that
// refuses it, empty if none does. An integer, as a start is written, is a
// vertex's number, refused outside the graph; any other text is a vertex's
// name, written as it is, refused where no vertex or more than one has it.
// An integer that is also the name of another vertex is refused too, since
// either could be meant (towns of a table of roads named by numbers).
std::string find_target(const std::string& text, int32_t nbSommets, const vertex_names& names, int32_t& cible);
