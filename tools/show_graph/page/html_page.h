// The page that shows a graph, its best paths and the passes of Dijkstra's
// method one at a time, as --html writes it.
#pragma once

#include <cstdint>
#include <string>

#include "main.h"
#include "model/run_model.h"

// The drawing a page shows: the SVG that Graphviz made of dot_drawing() or
// dot_tree_drawing(), or why there is none.
struct page_drawing {
  std::string svg;     // empty where there is no drawing
  std::string absent;  // why there is none: refused for its size, or a build that cannot draw
  bool tree = false;   // the drawing is of the best-path tree alone
};

// What the page is for: showing the passes one at a time, or having a
// person do them, pass after pass, checked as they go.
enum class page_kind { demonstration, exercise };

// How the page lays out the passes and the best paths: the classroom's
// table of the passes and each vertex's path, for a graph small enough to
// read them; or the passes as a list and each vertex's predecessor, whose
// paths would take the square of the vertices.
enum class page_layout { table, list };

// The page, one self-contained HTML file, of the run `m` with its passes:
// its graph, the check's verdict and the source's name (standard input for
// "-"; the page names it by its base name), and `drawing`. It shows pass 0
// and nothing that later passes find: its script shows each pass from the
// page's data (page_data()), laid out as `layout` says. An exercise asks
// each pass in turn.
std::string html_page(const run_model& m, const page_drawing& drawing, page_kind kind, page_layout layout);
