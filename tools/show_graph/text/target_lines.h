// The lines of --vers: the cost of one vertex and its best path, alone.
#pragma once

#include <cstdint>
#include <string>

#include "main.h"
#include "model/vertex_names.h"

// The line djikstra() prints for `cible`, " Meilleurs chemin : cible = c",
// from `t`, then, where the target is reached, " Chemin : " and its path as
// --chemins shows it: the vertices labelled as vertex_label() labels those
// of `names`, separated by " -> ", or words saying that its predecessors loop without
// leading back to the start.
std::string target_lines(const trajet& t, int32_t cible, const vertex_names& names);
