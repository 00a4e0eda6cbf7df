// A literal model of the reader and of the best path costs, slow on purpose:
// it follows the steps one by one, with std::ifstream >> std::string for the
// tokens, std::strtoll for their values, and passes that each scan every arc
// and every vertex, up to nbSommets of them, stopping at the first that finds
// no vertex left to choose. Tests compare the module with it.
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
