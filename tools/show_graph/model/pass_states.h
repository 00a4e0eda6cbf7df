// The names of the states of a vertex in a page.
#pragma once

#include "model/run_model.h"

// The name of `state` in a page's data-etat attributes: "courant", "fixe",
// "fixe-baisse" (settled, its cost lowered since by a negative value),
// "atteint" or "inconnu".
const char* state_name(vertex_state state);
