// The drawing of a graph and of its best paths, in Graphviz's DOT language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "main.h"

// Above these counts a drawing is refused: it is no longer readable, and
// Graphviz's layout of it can take minutes.
inline constexpr int32_t kMaxDrawnVertices = 300;
inline constexpr uint64_t kMaxDrawnArcs = 1000;

// For each vertex of `p`, the best paths of `dj`, the position of the arc of
// the best-path tree that enters it, or kNoTreeArc: of the arcs the best
// paths consider (arcConsidere()) from its
// predecessor to it, the one of least value, the first of equal ones, since
// the method keeps only a strictly better offer. The start has none unless a
// negative value lowered its cost below 0.
inline constexpr std::size_t kNoTreeArc = static_cast<std::size_t>(-1);
std::vector<std::size_t> best_path_tree(const graphe& dj, const parcours& p);

// The arcs a drawing of `dj` shows: every arc read whose two ends lie in the
// graph.
uint64_t drawn_arcs(const graphe& dj);

// The drawing of `dj` with its best paths `p`, in the DOT language: a node
// per vertex labelled with its number and, below, the cost of its best path
// (a dash where none); an edge per drawn arc, in file order, labelled with
// its value, parallel arcs as parallel edges. The start and the arcs of the
// best-path tree (for each vertex reached, the arc from its predecessor that
// gives its cost) stand out in blue; the vertices not reached and the arcs
// leaving them are faint; the arcs past the declared count, which the best
// paths ignore, are dashed and faint. Above 150 drawn arcs the edges are
// straight and the layout's passes bounded, which keeps the layout of up to
// kMaxDrawnArcs arcs within seconds.
std::string dot_drawing(const graphe& dj, const parcours& p);
