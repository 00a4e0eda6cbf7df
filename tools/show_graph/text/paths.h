// The best path costs, with the paths themselves or not.
#pragma once

#include "main.h"
#include "model/run_model.h"

// Prints, for every vertex v of the run `m` in ascending order, the line
// djikstra() prints for it, " Meilleurs chemin : v = c", and after it, for a vertex reached,
// " Chemin : " followed by its best path from the start, the vertices
// separated by " -> " (the start alone for the start), or words saying that
// its predecessors loop without leading back to the start. Each line is one
// write followed by a flush, like the module's lines. Prints nothing for a
// graph without vertices.
void print_costs_and_paths(const run_model& m);

// Prints, for every vertex v in ascending order, the line djikstra() prints
// for it, " Meilleurs chemin : v = c", from the costs of `p`.
void print_costs(const parcours& p);
