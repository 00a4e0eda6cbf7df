// Graphviz's SVG of a drawing, made ready to stand inside an HTML page.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/pass_states.h"

// What a page marks on its drawing for the pass it shows.
struct svg_marks {
  std::vector<vertex_state> states;             // per vertex, its data-etat
  std::vector<std::string> costs;               // per vertex, the last line of its label, its cost then
  std::vector<std::vector<std::size_t>> edges;  // per arc K, the arcs that the edge "aK" stands for
  std::vector<const char*> arc_states;          // per arc, "arbre", "baisse" or null for none
};

// The SVG `svg` that Graphviz drew of dot_drawing() or dot_tree_drawing(),
// as an HTML page holds it: without what comes before the <svg> element
// (the XML declaration, the document type, Graphviz's comments) and without
// the namespace attributes, which HTML does not need and which name web
// addresses; each vertex's group, <g id="sV" class="node">, given
// data-sommet="V" and data-etat, the name of `marks.states[V]`, and the
// text of the last line of its label (of two or more) replaced by `marks.costs[V]`, so
// that a page without its script shows the costs of the pass it shows and
// not the last ones; each edge's group, <g id="aK" class="edge">, given
// data-arcs, the arcs of `marks.edges[K]` ("3 7" for an edge drawn for two
// arcs), and data-etat, "baisse" if one of them has that state in
// `marks.arc_states`, or else "arbre" if one has. A vertex or an arc beyond
// the marks is left as Graphviz drew it.
std::string page_svg(const std::string& svg, const svg_marks& marks);
