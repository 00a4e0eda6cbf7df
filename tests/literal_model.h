// A literal model of the reader and of the best path costs, slow on purpose:
// it follows the steps one by one, with std::ifstream >> std::string for the
// tokens, std::strtoll for their values, and the full nbSommets passes that
// scan every arc and every vertex. Tests compare the module with it.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "main.h"

namespace literal {

bool lecture(graphe& dj, const std::string& mon_fichier);
void read_description(graphe& dj, std::istream& file);
bool djikstra(graphe& dj, int32_t enter);

}  // namespace literal
