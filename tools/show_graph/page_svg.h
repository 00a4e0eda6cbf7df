// Graphviz's SVG of a drawing, made ready to stand inside an HTML page.
#pragma once

#include <string>
#include <vector>

#include "pass_states.h"

// The SVG `svg` that Graphviz drew of dot_drawing() or dot_tree_drawing(),
// as an HTML page holds it: without what comes before the <svg> element
// (the XML declaration, the document type, Graphviz's comments) and without
// the namespace attributes, which HTML does not need and which name web
// addresses; each vertex's group, <g id="sV" class="node">, given
// data-sommet="V" and data-etat, the name of `states[V]`, so that a page
// without its script shows these states. A vertex beyond `states` is given
// no data-etat.
std::string page_svg(const std::string& svg, const std::vector<vertex_state>& states);
