// A literal model of the reader and of the best path costs, slow on purpose:
// it follows the steps one by one, with std::ifstream >> std::string for the
// tokens, std::strtoll for their values, and passes that each scan every arc
// and every vertex, up to nbSommets of them, stopping at the first that finds
// no vertex left to choose; and the exact best costs by rounds over every
// arc. Tests compare the module with it.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "main.h"

namespace literal {

bool lecture(graphe& dj, const std::string& mon_fichier);
void read_description(graphe& dj, std::istream& file);
bool djikstra(graphe& dj, int32_t enter);
// The same, leaving in `chemin` the cost and predecessor of every vertex.
bool djikstra(graphe& dj, int32_t enter, std::vector<way>& chemin);
// The same passes, each step recorded as it is made; prints nothing and
// leaves `dj` as it was.
etapesDijkstra deroulement(const graphe& dj, int32_t enter);

// Bellman-Ford as it is taught: nbSommets - 1 rounds, each offering every arc
// considered in file order; one more round flags the vertices whose cost can
// still fall, and nbSommets rounds more flag what they reach. Per vertex:
// reached, bounded, and for a bounded vertex its cost and the initial vertex
// of the arc of its last fall. Exact while no cost saturates, as none does in
// the few rounds of a small graph.
std::vector<coutExact> bellman_ford(const graphe& dj, int32_t enter);

// The model's matrices have nbSommets rows and the null row pointer after
// them that the module's have, so that liberer() releases them; the model
// itself never releases a matrix. Its fills compare every cell with every arc
// present in all three sequences.
bool matrice(graphe& dj);
bool matriceAdj(graphe& dj);
bool matriceVal(graphe& dj);
void printMatriceAdj(int32_t** mat, graphe dj);
void printMatriceVal(int32_t** mat, graphe dj);

}  // namespace literal
