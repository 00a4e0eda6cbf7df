// The drawings of a graph and of its best paths, in Graphviz's DOT language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "model/run_model.h"

// The arcs a drawing of `dj` shows: every arc read whose two ends lie in the
// graph.
uint64_t drawn_arcs(const graphe& dj);

// The drawing of `dj` with the best paths of the run `m`, in the DOT language: a node
// per vertex, with the id "sV", labelled with its number and, below, the
// cost of its best path (a dash where none); an edge per drawn arc, with the
// id "aK" of its position K, in file order, labelled with its value, parallel
// arcs as parallel edges. Two arcs that join two vertices both ways with the
// same value and the same style are one edge with a head at each end, a road
// given both ways, with the id of the first. The start and the arcs of the
// best-path tree whose paths lead back to the start stand out in blue, and
// the layout follows them, from the start onwards; where negative values
// made predecessors loop without leading back to the start, the vertices
// and the arcs of those loops are purple, and a caption says so. The
// vertices not reached and the arcs leaving them are faint; the arcs past
// the declared count, which the best paths ignore, are dashed and faint.
// Where the arcs are roads both ways (has_roads()), each road is one edge
// without arrowheads, whatever its values, with the id of the arc that
// draws it (road_partners()): its arc of the tree, or its first.
// Up to 150 drawn arcs the vertices lie in ranks, at their depth in the blue
// tree; above, Graphviz's spring model (neato) lays them out, as a map, which
// keeps a drawing of a thousand arcs within a second or so.
std::string dot_drawing(const run_model& m);

// The drawing of the best-path tree of `m` alone, in the DOT language: the
// vertices reached, with their ids and labels as in dot_drawing(), and for
// each the arc of the tree that enters it, laid out as a tree from the start,
// coloured as there.
std::string dot_tree_drawing(const run_model& m);

// The arcs each edge of the drawing of `m` stands for, by the position K of
// its id "aK": {K} for an edge of one arc, {K, L} for an edge drawn for two
// arcs both ways, empty where arc K has no edge of its own (not drawn, or
// drawn as another's). Of the full drawing of dot_drawing(), or of the tree
// of dot_tree_drawing() when `tree`.
std::vector<std::vector<std::size_t>> drawn_edge_arcs(const run_model& m, bool tree);
