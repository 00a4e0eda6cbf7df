// What each vertex is after a pass of Dijkstra's method, as a page shows the
// passes one at a time.
#pragma once

#include <cstddef>
#include <vector>

#include "main.h"

// The state of a vertex after a pass, from the most telling: the vertex
// expanded in the pass, a settled one, one whose cost is known but not
// settled, one without a known cost.
enum class vertex_state { courant, fixe, atteint, inconnu };

// The states of every vertex of `d` after pass `pass`, the passes numbered
// as the rows of passes_table(): 0 the start alone (settled), K the K-th
// pass, whose vertex expanded is `courant`, the vertices settled up to its
// end (its vertex chosen included) `fixe`. A cost of -1 is no cost, as in
// the table. Empty for a graph without vertices or a start outside it; a
// pass past the last is the last. Time: O(n + the falls up to the pass).
std::vector<vertex_state> vertex_states(const etapesDijkstra& d, std::size_t pass);

// The name of `state` in a page's data-etat attributes: "courant", "fixe",
// "atteint" or "inconnu".
const char* state_name(vertex_state state);
