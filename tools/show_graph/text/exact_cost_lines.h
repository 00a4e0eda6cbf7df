// The exact best costs, negative values included, as show_graph prints them
// and as it warns when Dijkstra's method missed them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "main.h"
#include "model/run_model.h"

// The lines " Meilleurs chemin : v = c" for the vertices v of the run `m`
// from `first` to `last` - 1 in ascending order, c the exact cost of v:
// "aucun" where no path reaches v and "-infini" where a cycle of negative
// total leads to it.
std::string exact_cost_lines(const run_model& m, std::size_t first, std::size_t last);

// The lines of exact_cost_lines(), and after that of each vertex with a best
// cost, its path as cost_and_path_lines() writes it, following the exact
// predecessors.
std::string exact_cost_and_path_lines(const run_model& m, std::size_t first, std::size_t last);

// The line that names the cycle of negative total of the exact costs of
// `m`, "cycle négatif : 1 -> 2 -> 1, de valeur -3", its vertices named as
// vertex_label() names them; empty where there is none.
std::string negative_cycle_line(const run_model& m);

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

// The line said with --vers on a graph with a negative value, whose costs
// are not compared with the exact ones.
std::string target_unchecked();

// The line said instead when the exact costs would take more than the
// default run gives them.
std::string dijkstra_not_compared();
