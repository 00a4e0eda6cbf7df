// The exact best costs, negative values included, as show_graph prints them
// and as it warns when Dijkstra's method missed them.
#pragma once

#include <cstdint>
#include <string>

#include "main.h"
#include "model/run_model.h"

// Prints for every vertex v in ascending order " Meilleurs chemin : v = c"
// with its exact cost c, from the exact costs of the run `m`, "aucun" where no path reaches v and "-infini" where
// a cycle of negative total leads to it; with `paths`, after each vertex with
// a best cost, its path as print_costs_and_paths() prints it. Then, if there
// is one, the line that names a cycle of negative total: "cycle négatif :
// 1 -> 2 -> 1, de valeur -3", the vertices of the paths and of the cycle
// named as vertex_label() names them. Each line is one write followed by a
// flush.
void print_exact_costs(const run_model& m, bool paths);

// Whether some arc the best paths consider has a negative value.
bool has_negative_value(const graphe& dj);

// The line that says how Dijkstra's costs in the run `m`, which holds the
// exact costs, differ from them: how many, and the first
// (cost_difference_sentence()), or that a cycle of negative total makes best
// costs meaningless; empty if they agree.
std::string dijkstra_errors(const run_model& m);

// The words that say where Dijkstra's cost of a vertex of the run `m` is not
// its best one: "sommet 3 : 8 au lieu de 5", the vertex named as
// vertex_label() names it, the best cost -1 a cost like any other (a vertex
// that no path reaches has no cost by Dijkstra's method either, and so no
// difference). The console's line and the page both say it.
std::string cost_difference_sentence(const run_model& m, const cost_difference& d);

// The line said instead when the graph has more than `compared_arcs` arcs
// considered, past which the exact costs are not computed to compare them.
std::string dijkstra_unchecked(uint64_t compared_arcs);

// The line said instead when the exact costs would take more than the
// default run gives them.
std::string dijkstra_not_compared();
