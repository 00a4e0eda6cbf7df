// Whether this machine can hold the best paths of a graph.
#pragma once

#include <cstdint>
#include <string>

#include "main.h"

// The line that refuses `dj` when its best paths (memoireMeilleursChemins())
// need more than `usable` bytes, naming the need in gigabytes rounded up, the
// vertices and the arcs read; empty when they fit.
std::string too_big_for_memory(const graphe& dj, uint64_t usable);

// The bytes this run can have now (memory_available.h): the memory the
// machine has available, no more than the process's limits and its control
// groups' leave it, and no more than half the address space, the most one
// array can take.
uint64_t usable_memory();
