// A graph whose arcs are roads that go both ways: the record holds each arc
// of the file in both directions, so that the module's lines (its matrices,
// its best paths) are those of the roads.
#pragma once

#include <cstddef>
#include <vector>

#include "main.h"

// add_return_arcs()
//
// Adds to `dj` the arc that runs back along each arc read but a loop, of the
// same value, and returns for each arc of the record the position of its
// other direction (kNoOtherWay for a loop, which is its own way back). Each
// arc's return follows the arcs of its group: the arcs the best paths
// consider (positions below the declared count), then their returns, then
// the arcs past the declared count and theirs, which the best paths ignore
// as they ignore the arcs they come back along; the declared count grows by
// the returns of its group. The arcs keep their order. Time and memory:
// O(m).
inline constexpr std::size_t kNoOtherWay = static_cast<std::size_t>(-1);
std::vector<std::size_t> add_return_arcs(graphe& dj);
