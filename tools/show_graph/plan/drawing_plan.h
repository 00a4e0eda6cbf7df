// What the drawings of a run show, decided once the best paths are known:
// the whole graph, its best-path tree alone, or nothing, for the files of
// --dot, --svg and --png and for the page's picture, each refused past its
// size.
#pragma once

#include <string>

#include "main.h"
#include "model/run_model.h"
#include "plan/run_plan.h"

// What a drawing shows.
enum class drawing_shows { nothing, graph, tree };

struct drawing_plan {
  drawing_shows files = drawing_shows::nothing;  // the drawing of --dot, --svg and --png
  std::string refusal;                           // why the files' drawing is refused; empty if it is not
  drawing_shows page = drawing_shows::nothing;   // the page's picture
  std::string page_absent;                       // why the page has no picture; empty where it has one
  bool page_tree = false;                        // the page speaks of the tree alone
};

// plan_drawings()
//
// The drawings of the run `m` that `plan` asks for: the files show the tree
// with --arbre, the graph otherwise, and are refused past the size of a
// drawing (full_drawing_refusal(), tree_drawing_refusal()); the page shows
// the files' drawing, or the tree where the graph's is refused, or says why
// it has none (too big, a build without Graphviz).
drawing_plan plan_drawings(const run_plan& plan, const run_model& m);

// The line that refuses a drawing of the whole of `dj` for its size, and
// says that --arbre draws the tree; empty if it can be drawn.
std::string full_drawing_refusal(const graphe& dj);

// The line that refuses a drawing of the best-path tree of `p` for its size;
// empty if it can be drawn.
std::string tree_drawing_refusal(const parcours& p);
