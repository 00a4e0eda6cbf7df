// The best path costs, with the paths themselves or not, as text: each
// renderer gives the lines of a range of vertices, so that the run writes a
// large graph's lines a block at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/run_model.h"

// What the path line of a vertex says where its predecessors loop without
// leading back to the start, after " Chemin : ".
inline constexpr const char* kLoopingPath =
    "introuvable, les prédécesseurs forment une boucle qui ne mène pas au départ";

// Appends to `text` the line djikstra() prints for vertex `v`, " Meilleurs
// chemin : v = c", `cost` standing for c.
void append_cost_line(std::string& text, std::size_t v, std::string_view cost);

// The lines that djikstra() prints, " Meilleurs chemin : v = c", for the
// vertices v of the run `m` from `first` to `last` - 1 in ascending order,
// from the costs of its best paths.
std::string cost_lines(const run_model& m, std::size_t first, std::size_t last);

// The lines of cost_lines(), and after that of each vertex reached,
// " Chemin : " followed by its best path from the start, the vertices named
// as vertex_label() names them and separated by " -> " (the start alone for
// the start), or words saying that its predecessors loop without leading
// back to the start.
std::string cost_and_path_lines(const run_model& m, std::size_t first, std::size_t last);
