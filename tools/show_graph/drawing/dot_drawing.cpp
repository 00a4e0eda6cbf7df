#include "drawing/dot_drawing.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include "drawing/map_layout.h"

namespace {

// Above this many edges they are straight and the layout's passes bounded:
// curved edges and unbounded passes take minutes on a thousand edges.
constexpr uint64_t kCurvedArcs = 150;
const char* const kBoundedLayout = "  rankdir=LR;\n  graph [splines=line, nslimit=1, nslimit1=1, mclimit=0.1];\n";
const char* const kRankedLayout = "  rankdir=LR;\n";
// A graph of that many arcs is rarely a hierarchy: a spring model puts
// neighbours side by side, as a map does its towns, in a fraction of the
// time that ranks take.
const char* const kSpringLayout = "  layout=neato;\n  overlap=false;\n";
// Vertices with places stand at them, pinned, and the arcs are straight.
// Their labels are smaller, as a map's are, so that towns close together
// stay apart.
const char* const kPlacedLayout = "  layout=neato;\n";
const char* const kMapDefaults = "  node [fontsize=10, margin=0.02];\n  edge [fontsize=8, arrowsize=0.6];\n";

const char* const kFont = "DejaVu Sans";
const char* const kTreeColour = "#1f5fa8";
const char* const kStartFill = "#dbe9f6";
const char* const kFaintColour = "#b0b0b0";
const char* const kLoopColour = "#7b3fa0";
const char* const kLoopCaption = "en violet : des prédécesseurs qui bouclent sans mener au départ (valeurs négatives)";

// How an arc is drawn.
enum class arc_style { plain, tree, loop, faint, ignored };

// The styles of every arc read of `dj` in the run `m`; `loops` is set if one
// is a loop's.
std::vector<arc_style> arc_styles(const graphe& dj, const run_model& m, bool& loops) {
  const parcours& p = m.paths;
  const std::vector<path_state>& state = m.path_states;
  const std::vector<std::size_t>& tree = m.tree;
  std::vector<arc_style> style(nombreArcsLus(dj), arc_style::plain);
  loops = false;
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (!arcDansLeGraphe(dj, k)) continue;
    const auto v = static_cast<std::size_t>(dj.Term[k]);
    if (!arcConsidere(dj, k)) {
      style[k] = arc_style::ignored;
    } else if (tree[v] == k) {
      // The start's own arc closes a loop: no path from the start takes it.
      const bool leads_back = state[v] == path_state::found && dj.Term[k] != p.enter;
      style[k] = leads_back ? arc_style::tree : arc_style::loop;
      loops = loops || !leads_back;
    } else if (!is_reached(p, static_cast<std::size_t>(dj.Initial[k]))) {
      style[k] = arc_style::faint;
    }
  }
  return style;
}

// `text` inside an HTML-like label of Graphviz.
std::string html_label_escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The label of vertex `v`: its number and, below, its cost; for a vertex
// with a name, the name, the number small under it, then the cost, the last
// line still, where the page shows the cost of each pass.
std::string node_label(const run_model& m, std::size_t v, const std::string& cost) {
  const std::string number = std::to_string(v);
  const std::string& name = vertex_name(m, v);
  if (name.empty() || name == number) return "\"" + number + "\\n" + cost + "\"";
  return "<" + html_label_escaped(name) + "<BR/><FONT POINT-SIZE=\"8\">" + number + "</FONT><BR/>" + cost + ">";
}

// The node of vertex `v`, at `position` (inches) where the vertices have
// places.
std::string node_line(const run_model& m, std::size_t v, const std::vector<vertex_place>& position) {
  const parcours& p = m.paths;
  const std::vector<path_state>& state = m.path_states;
  const std::string number = std::to_string(v);
  const std::string cost = is_reached(p, v) ? std::to_string(p.chemin[v].cout) : "–";
  std::string line = "  " + number + " [id=\"s" + number + "\", label=" + node_label(m, v, cost);
  if (v < position.size()) {
    line += ", pos=\"" + inches_text(position[v].x) + "," + inches_text(position[v].y) + "!\"";
  }
  if (static_cast<int32_t>(v) == p.enter) {
    line += std::string(", style=filled, fillcolor=\"") + kStartFill + "\", color=\"" + kTreeColour + "\", penwidth=2";
  } else if (state[v] == path_state::loops) {
    line += std::string(", color=\"") + kLoopColour + "\", penwidth=2";
  } else if (!is_reached(p, v)) {
    line += std::string(", color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
  }
  return line + "];\n";
}

// The attributes of an arc of style `style` after its label. The arcs of
// the tree weigh more, so that the layout keeps them short and straight;
// the others leave the ranks to them.
std::string arc_attributes(arc_style style) {
  switch (style) {
    case arc_style::tree:
      return std::string(", color=\"") + kTreeColour + "\", fontcolor=\"" + kTreeColour + "\", penwidth=2, weight=10";
    case arc_style::loop:
      return std::string(", color=\"") + kLoopColour + "\", fontcolor=\"" + kLoopColour + "\", penwidth=2, weight=10";
    case arc_style::faint: return std::string(", color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
    case arc_style::ignored:
      return std::string(", style=dashed, color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
    case arc_style::plain: break;
  }
  return "";
}

// The edge of arc `k`, written from its head to its tail when `reversed`
// (the attributes then say where its head is drawn).
std::string edge_line(const graphe& dj, std::size_t k, const std::string& attributes, bool reversed = false) {
  const int32_t tail = reversed ? dj.Term[k] : dj.Initial[k];
  const int32_t head = reversed ? dj.Initial[k] : dj.Term[k];
  return "  " + std::to_string(tail) + " -> " + std::to_string(head) + " [id=\"a" + std::to_string(k) + "\", label=\"" +
         std::to_string(dj.Val[k]) + "\"" + attributes + "];\n";
}

// The depth of each vertex in the blue tree, the start's 0, from the arcs
// of style `style`; -1 for a vertex outside it.
std::vector<int64_t> tree_depths(const graphe& dj, const parcours& p, const std::vector<arc_style>& style) {
  const std::size_t n = p.chemin.size();
  std::vector<int64_t> depth(n, -1);
  if (!p.enterInGraph) return depth;
  std::vector<std::size_t> parent(n, kNoTreeArc);
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (style[k] == arc_style::tree) {
      parent[static_cast<std::size_t>(dj.Term[k])] = static_cast<std::size_t>(dj.Initial[k]);
    }
  }
  depth[static_cast<std::size_t>(p.enter)] = 0;
  std::vector<std::size_t> walk;
  for (std::size_t v = 0; v < n; ++v) {
    // Blue arcs lead back to the start: each walk ends at a known depth.
    for (std::size_t u = v; depth[u] < 0 && parent[u] != kNoTreeArc; u = parent[u]) walk.push_back(u);
    for (auto w = walk.rbegin(); w != walk.rend(); ++w) depth[*w] = depth[parent[*w]] + 1;
    walk.clear();
  }
  return depth;
}

// For each arc, the later arc drawn with it as one edge both ways, or
// kNoTreeArc: the first arc of the same value and style not yet paired that
// runs the other way, in file order. The arcs of the tree and of its loops
// stand alone, and so do self loops.
std::vector<std::size_t> both_ways_partners(const graphe& dj, const std::vector<arc_style>& style) {
  std::vector<std::size_t> partner(style.size(), kNoTreeArc);
  // The arcs waiting for a partner, by their ends, value and style.
  std::map<std::tuple<int32_t, int32_t, int32_t, arc_style>, std::vector<std::size_t>> waiting;
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (!arcDansLeGraphe(dj, k) || style[k] == arc_style::tree || style[k] == arc_style::loop ||
        dj.Initial[k] == dj.Term[k]) {
      continue;
    }
    const auto reverse = waiting.find({dj.Term[k], dj.Initial[k], dj.Val[k], style[k]});
    if (reverse != waiting.end() && !reverse->second.empty()) {
      partner[reverse->second.front()] = k;
      partner[k] = k;  // drawn with an earlier arc
      reverse->second.erase(reverse->second.begin());
    } else {
      waiting[{dj.Initial[k], dj.Term[k], dj.Val[k], style[k]}].push_back(k);
    }
  }
  return partner;
}

// For each arc of the roads of `m`, the road's other direction where the
// arc draws the road, itself where the other one does, kNoTreeArc for a loop
// or an arc not drawn: a road is one edge, drawn by its arc of the tree or
// of a loop where it has one, so that it takes that arc's colour and way
// in the ranks, by its first arc otherwise.
std::vector<std::size_t> road_partners(const run_model& m, const std::vector<arc_style>& style) {
  const graphe& dj = *m.graph;
  std::vector<std::size_t> partner(style.size(), kNoTreeArc);
  const auto stands_out = [&](std::size_t k) { return style[k] == arc_style::tree || style[k] == arc_style::loop; };
  for (std::size_t k = 0; k < style.size() && k < m.other_way.size(); ++k) {
    const std::size_t back = m.other_way[k];
    if (back == kNoOtherWay || back < k || back >= style.size() || !arcDansLeGraphe(dj, k)) continue;
    const std::size_t lead = stands_out(back) && !stands_out(k) ? back : k;
    const std::size_t led = lead == k ? back : k;
    partner[lead] = led;
    partner[led] = led;
  }
  return partner;
}

// The arcs drawn with another as one edge, as both_ways_partners() or
// road_partners() pair them.
std::vector<std::size_t> edge_partners(const run_model& m, const std::vector<arc_style>& style) {
  return has_roads(m) ? road_partners(m, style) : both_ways_partners(*m.graph, style);
}

// The drawing's head; a vertex with a name is an ellipse, which holds a
// long name in less room than a circle.
std::string graph_head(const char* layout, bool named = false) {
  std::string text = "digraph graphe {\n";
  text += layout;
  text += std::string("  node [shape=") + (named ? "ellipse, margin=0.03" : "circle") + ", fontname=\"" + kFont +
          "\", fontsize=12];\n";
  text += std::string("  edge [fontname=\"") + kFont + "\", fontsize=10];\n";
  if (layout == kPlacedLayout) text += kMapDefaults;
  return text;
}

std::string graph_tail(bool loops) {
  if (!loops) return "}\n";
  return std::string("  label=\"") + kLoopCaption + "\";\n  labelloc=b;\n  fontname=\"" + kFont +
         "\";\n  fontsize=11;\n  fontcolor=\"" + kLoopColour + "\";\n}\n";
}

}  // namespace

uint64_t drawn_arcs(const graphe& dj) {
  uint64_t count = 0;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) count += arcDansLeGraphe(dj, k);
  return count;
}

std::string dot_drawing(const run_model& m) {
  const graphe& dj = *m.graph;
  const parcours& p = m.paths;
  const bool placed = has_places(m);
  const bool spring = placed || drawn_arcs(dj) > kCurvedArcs;
  std::string text = graph_head(placed   ? kPlacedLayout
                                : spring ? kSpringLayout
                                         : kRankedLayout,
                                !m.names.names.empty());
  std::vector<std::size_t> every(p.chemin.size());
  for (std::size_t v = 0; v < every.size(); ++v) every[v] = v;
  const std::vector<vertex_place> position =
      placed ? map_positions(m.names.places, every, map_side(every.size())) : std::vector<vertex_place>{};
  for (std::size_t v = 0; v < p.chemin.size(); ++v) text += node_line(m, v, position);

  bool loops = false;
  const std::vector<arc_style> style = arc_styles(dj, m, loops);
  const bool roads = has_roads(m);
  const std::vector<std::size_t> partner = edge_partners(m, style);
  const std::vector<int64_t> depth = tree_depths(dj, p, style);
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (!arcDansLeGraphe(dj, k) || partner[k] == k) continue;
    std::string attributes = arc_attributes(style[k]);
    // A road has no way of its own: no arrowhead.
    if (roads) {
      attributes += ", dir=none";
    } else if (partner[k] != kNoTreeArc) {
      attributes += ", dir=both";
    }
    // In ranks, the vertices of the blue tree lie at their depth in it, from
    // the start onwards: every other arc between two of them weighs nothing
    // and points away from the start, drawn with its head where it belongs.
    // ("constraint=false" or "minlen=0" would do better, but Graphviz 2.43
    // frees some such layouts twice.)
    const int64_t from = depth[static_cast<std::size_t>(dj.Initial[k])];
    const int64_t to = depth[static_cast<std::size_t>(dj.Term[k])];
    const bool ranked = !spring && style[k] != arc_style::tree && from >= 0 && to >= 0;
    const bool reversed = ranked && to < from;
    if (ranked) attributes += ", weight=0";
    if (reversed && partner[k] == kNoTreeArc && !roads) attributes += ", dir=back";
    text += edge_line(dj, k, attributes, reversed);
  }
  return text + graph_tail(loops);
}

std::string dot_tree_drawing(const run_model& m) {
  const graphe& dj = *m.graph;
  const parcours& p = m.paths;
  const std::vector<path_state>& state = m.path_states;
  const auto vertices = static_cast<uint64_t>(std::count_if(
      state.begin(), state.end(), [](path_state s) { return s == path_state::found || s == path_state::loops; }));
  const bool placed = has_places(m);
  std::string text = graph_head(placed                   ? kPlacedLayout
                                : vertices > kCurvedArcs ? kBoundedLayout
                                                         : kRankedLayout,
                                !m.names.names.empty());
  std::vector<std::size_t> drawn;
  for (std::size_t v = 0; v < p.chemin.size(); ++v) {
    if (is_reached(p, v)) drawn.push_back(v);
  }
  const std::vector<vertex_place> position =
      placed ? map_positions(m.names.places, drawn, map_side(drawn.size())) : std::vector<vertex_place>{};
  for (const std::size_t v : drawn) text += node_line(m, v, position);
  bool loops = false;
  const std::vector<arc_style> style = arc_styles(dj, m, loops);
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (style[k] == arc_style::tree || style[k] == arc_style::loop) {
      text += edge_line(dj, k, arc_attributes(style[k]) + (has_roads(m) ? ", dir=none" : ""));
    }
  }
  return text + graph_tail(loops);
}

std::vector<std::vector<std::size_t>> drawn_edge_arcs(const run_model& m, bool tree) {
  const graphe& dj = *m.graph;
  bool loops = false;
  const std::vector<arc_style> style = arc_styles(dj, m, loops);
  std::vector<std::vector<std::size_t>> edges(style.size());
  if (tree) {
    for (std::size_t k = 0; k < style.size(); ++k) {
      if (style[k] == arc_style::tree || style[k] == arc_style::loop) edges[k] = {k};
    }
    return edges;
  }
  const std::vector<std::size_t> partner = edge_partners(m, style);
  for (std::size_t k = 0; k < style.size(); ++k) {
    if (!arcDansLeGraphe(dj, k) || partner[k] == k) continue;
    edges[k] = {k};
    if (partner[k] != kNoTreeArc) edges[k].push_back(partner[k]);
  }
  return edges;
}
