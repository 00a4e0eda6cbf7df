// A graph for a class to work Dijkstra's method on, made from a seed, so
// that a teacher hands out seeds and each student gets a graph of their own,
// the same for a seed on any machine.
#pragma once

#include <cstdint>

#include "main.h"
#include "model/vertex_names.h"

// What classroom_graph() makes: the graph, its towns' names A, B, ..., and
// the draws it took to find one with all it must show.
struct classroom_graph {
  graphe graph;
  vertex_names names;
  uint64_t draws = 0;
};

// The most draws classroom_graph() makes before it keeps the last one.
inline constexpr uint64_t kMaxClassroomDraws = 1000;

// classroom_graph()
//
// A graph of 5 to 10 towns named by letters, from A, whose roads have values
// 1 to 20, drawn from `seed` by a generator whose every step is fixed here
// (no library distribution, whose results differ between libraries): each
// town but A reached by a road from one drawn before it, a few roads more
// between towns drawn near each other, some given both ways. A draw is kept
// once the passes from A, as the model of a run computes them, show a tie
// (tied_choices()), a cost that falls after it was first found, and a town
// settled late, 3 passes or more after its cost was first found; otherwise
// the next draw from the same generator is tried, up to kMaxClassroomDraws.
classroom_graph make_classroom_graph(uint64_t seed);

// Whether the passes from vertex 0 of `dj` show a tie, a cost that falls
// after it was first found, and a vertex settled 3 passes or more after its
// cost was first found.
bool shows_the_method(const graphe& dj);
