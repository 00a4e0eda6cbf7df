// Graphs built to be hard or typical for best path methods, from a seed:
// the same arcs on every run and every standard library.
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"

// A graph and its vertex count.
struct arc_list {
  int32_t n = 0;
  std::vector<arc> arcs;
};

// A chain of negative arcs feeding a gate and many hubs, for the exact
// costs: the start 0 has an arc of value 0 to each of the `chain` vertices
// of the chain, each chain vertex one of value -1 to the next, the last one
// an arc of value 0 to the gate, the gate one of value 0 to each of `hubs`
// hubs, and each hub `per_hub` arcs of values 0 to 1000 to vertices drawn
// among `leaves` others. Every vertex but the start is numbered at random
// and the arcs come in random order. The last chain vertex, and the gate
// behind it, get a lower cost each time a longer run of the chain is known:
// a method that scans what the gate reaches again after each fall of the
// gate does chain * hubs * per_hub work. No cycle.
arc_list chain_and_hubs(int32_t chain, int32_t hubs, int32_t per_hub, int32_t leaves, uint64_t seed);

// The same with an arc of value 0 from every chain vertex to the gate, not
// from the last alone: the gate's cost falls each time any run of the chain
// is known to be longer, and a method that scans the chain out of order
// scans what the gate reaches again each time.
arc_list chain_feeding_gate(int32_t chain, int32_t hubs, int32_t per_hub, int32_t leaves, uint64_t seed);

// A chain of `chain` arcs of value -1 from vertex 0 through vertices
// `chain`, chain - 1 ... down to 1, each of these chain + 1 vertices with an
// arc of value 0 to the gate, chain + 1, and the gate with an arc of value 1
// to each of `leaves` leaves after it: chain + 1 + chain + leaves arcs, in
// the order of the chain. Rounds in vertex order lower the gate once for
// each vertex of the chain, and scan its leaves again each time.
arc_list chain_gate_leaves(int32_t chain, int32_t leaves);

// The start 0 with an arc of value 0 to the head of a chain of `chain` arcs
// of value -2, its vertices numbered at random; each chain vertex after the
// head with an arc of value 0 to one gate, the gate with arcs of value 0 to
// `hubs` hubs, each hub with arcs of values 0 to 1000 to `per_hub` sinks of
// its own; and a trap: an arc of value 1,000,000 from the start to a vertex
// whose arc of value -2,000,000 to the head lowers it by 1,000,000, once
// everything else is settled in the order of its costs. With `positive`,
// every value is turned into its absolute value, and the trap lowers
// nothing. The arcs come in random order: 3 + 2 chain + hubs (per_hub + 1)
// of them. No cycle.
arc_list chain_hubs_trap(int32_t chain, int32_t hubs, int32_t per_hub, bool positive, uint64_t seed);

// A side x side grid of roads: each vertex joined to its right and lower
// neighbours by an arc each way, values uniform over 1 to 1000, the arcs in
// row order.
arc_list grid_roads(int32_t side, uint64_t seed);

// The same grid with each value w turned into w + p(initial) - p(terminal),
// p uniform over 0 to `spread` per vertex: many negative values, no cycle of
// negative total.
arc_list grid_with_potentials(int32_t side, int32_t spread, uint64_t seed);
