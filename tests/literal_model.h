// A literal model of the reader and of the best path costs, slow on purpose:
// it follows the steps one by one, with std::ifstream >> std::string for the
// tokens, std::strtoll for their values, and the full nbSommets passes that
// scan every arc and every vertex. Tests compare the module with it.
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

// The model's matrices have exactly nbSommets rows and no end marker; the
// model never releases them, so tests call release_matrices with the size
// they were made at.
bool matrice(graphe& dj);
bool matriceAdj(graphe& dj);
bool matriceVal(graphe& dj);
void printMatriceAdj(int32_t** mat, graphe dj);
void printMatriceVal(int32_t** mat, graphe dj);
void release_matrices(graphe& dj, int32_t nbSommets);

}  // namespace literal
