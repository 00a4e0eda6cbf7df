#include "dot_drawing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr uint64_t kCurvedArcs = 150;

const char* const kFont = "DejaVu Sans";
const char* const kTreeColour = "#1f5fa8";
const char* const kStartFill = "#dbe9f6";
const char* const kFaintColour = "#b0b0b0";

bool reached(const parcours& p, std::size_t v) { return p.chemin[v].cout != -1; }

std::string node_line(const parcours& p, std::size_t v) {
  const std::string cost = reached(p, v) ? std::to_string(p.chemin[v].cout) : "–";
  std::string line = "  " + std::to_string(v) + " [label=\"" + std::to_string(v) + "\\n" + cost + "\"";
  if (static_cast<int32_t>(v) == p.enter) {
    line += std::string(", style=filled, fillcolor=\"") + kStartFill + "\", color=\"" + kTreeColour + "\", penwidth=2";
  } else if (!reached(p, v)) {
    line += std::string(", color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
  }
  return line + "];\n";
}

}  // namespace

std::vector<std::size_t> best_path_tree(const graphe& dj, const parcours& p) {
  std::vector<std::size_t> arc(p.chemin.size(), kNoTreeArc);
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (!arcConsidere(dj, k)) continue;
    const auto v = static_cast<std::size_t>(dj.Term[k]);
    const bool start_unlowered = dj.Term[k] == p.enter && p.chemin[v].cout == 0;
    if (!reached(p, v) || start_unlowered || p.chemin[v].prec != dj.Initial[k]) continue;
    if (arc[v] == kNoTreeArc || dj.Val[k] < dj.Val[arc[v]]) arc[v] = k;
  }
  return arc;
}

uint64_t drawn_arcs(const graphe& dj) {
  uint64_t count = 0;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) count += arcDansLeGraphe(dj, k);
  return count;
}

std::string dot_drawing(const graphe& dj, const parcours& p) {
  const std::size_t n = p.chemin.size();
  std::string text = "digraph graphe {\n  rankdir=LR;\n";
  if (drawn_arcs(dj) > kCurvedArcs) text += "  graph [splines=line, nslimit=1, nslimit1=1, mclimit=0.1];\n";
  text += std::string("  node [shape=circle, fontname=\"") + kFont + "\", fontsize=12];\n";
  text += std::string("  edge [fontname=\"") + kFont + "\", fontsize=10];\n";
  for (std::size_t v = 0; v < n; ++v) text += node_line(p, v);

  const std::vector<std::size_t> tree = best_path_tree(dj, p);
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (!arcDansLeGraphe(dj, k)) continue;
    text += "  " + std::to_string(dj.Initial[k]) + " -> " + std::to_string(dj.Term[k]) + " [label=\"" +
            std::to_string(dj.Val[k]) + "\"";
    if (!arcConsidere(dj, k)) {
      text += std::string(", style=dashed, color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
    } else if (tree[static_cast<std::size_t>(dj.Term[k])] == k) {
      text += std::string(", color=\"") + kTreeColour + "\", fontcolor=\"" + kTreeColour + "\", penwidth=2";
    } else if (!reached(p, static_cast<std::size_t>(dj.Initial[k]))) {
      text += std::string(", color=\"") + kFaintColour + "\", fontcolor=\"" + kFaintColour + "\"";
    }
    text += "];\n";
  }
  return text + "}\n";
}
