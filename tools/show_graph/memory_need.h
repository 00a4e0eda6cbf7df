// Whether this machine can hold the best paths of a graph.
#pragma once

#include <cstdint>

#include "main.h"

// The bytes that the best paths of `dj` take at most, beside the record
// itself: per vertex its cost and predecessor, its flag and its place among
// the arcs grouped by vertex; per arc considered its copy among them and an
// entry in the heap of vertices to settle.
uint64_t best_paths_bytes(const graphe& dj);

// The bytes this program can hope to use: the machine's physical memory, and
// no more than half the address space, the most one array can take.
uint64_t usable_memory();
