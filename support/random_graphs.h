// Small random records for the stress tests, with the awkward inputs among
// them.
#pragma once

#include <random>
#include <string>

#include "main.h"

// The random choices of one test. Each test makes its own from a seed of its
// own, so that its cases are the same whichever tests ran before it.
struct dice {
  std::mt19937_64 rng;
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
};

// A record of up to 9 vertices (sometimes none, or a negative count) and 25
// arcs: self loops, parallel arcs, ends just outside the graph, values of
// -3 to 9 with the 32-bit bounds now and then, a declared arc count that is
// sometimes wrong, and sometimes a value missing from its sequence.
graphe random_graph(dice& d);

// "nbSommets 3, nbArcs 2, arcs (0 5 1) (1 2 2)": the record in a test's
// trace, each arc as initial vertex, value, terminal vertex.
std::string describe(const graphe& dj);
