// The names file that --noms gives, read for a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/vertex_names.h"

// load_vertex_names()
//
// The names and places that the file named `file` gives the vertices of a
// graph of `vertex_count` vertices (read_vertex_names()). Where the file
// cannot be read, or holds mistakes, returns nothing after saying so on
// standard error: one line for a file that cannot be read, with the reason;
// otherwise each mistake in the form compilers use, then one line that
// counts them; for memory that runs out, "impossible de lire le fichier des
// noms "FICHIER" : mémoire insuffisante".
std::optional<vertex_names> load_vertex_names(const std::string& file, int32_t vertex_count);
