#include "plan/drawing_plan.h"

#include "drawing/dot_drawing.h"
#include "drawing/render.h"
#include "plan/limits.h"

std::string full_drawing_refusal(const graphe& dj) {
  const char* const tree = " (--arbre dessine l'arbre des meilleurs chemins)";
  if (dj.nbSommets > kMaxDrawnVertices) {
    return "dessin refusé : le graphe a " + std::to_string(dj.nbSommets) + " sommets, un dessin en montre " +
           std::to_string(kMaxDrawnVertices) + " au plus" + tree;
  }
  if (const uint64_t arcs = drawn_arcs(dj); arcs > kMaxDrawnArcs) {
    return "dessin refusé : le graphe a " + std::to_string(arcs) + " arcs, un dessin en montre " +
           std::to_string(kMaxDrawnArcs) + " au plus" + tree;
  }
  return "";
}

std::string tree_drawing_refusal(const parcours& p) {
  const uint64_t vertices = reached_count(p);
  if (vertices <= kMaxTreeVertices) return "";
  return "dessin refusé : l'arbre des meilleurs chemins a " + std::to_string(vertices) +
         " sommets, un dessin en montre " + std::to_string(kMaxTreeVertices) + " au plus";
}

drawing_plan plan_drawings(const run_plan& plan, const run_model& m) {
  drawing_plan drawings;
  const run_outputs& out = plan.outputs;
  const std::string refused = plan.tree ? tree_drawing_refusal(m.paths) : full_drawing_refusal(*m.graph);
  const drawing_shows asked = plan.tree ? drawing_shows::tree : drawing_shows::graph;
  if (out.dot || out.svg || out.png) {
    drawings.refusal = refused;
    if (refused.empty()) drawings.files = asked;
  }
  if (out.page) {
    // Where the graph is too big to draw whole, the page shows its tree.
    drawings.page_tree = plan.tree || !refused.empty();
    drawings.page_absent = drawings.page_tree && !plan.tree ? tree_drawing_refusal(m.paths) : refused;
    if (!can_render()) {
      drawings.page_absent = "cette version de show_graph ne sait pas dessiner (elle est faite sans Graphviz)";
    }
    if (drawings.page_absent.empty()) drawings.page = drawings.page_tree ? drawing_shows::tree : drawing_shows::graph;
  }
  return drawings;
}
