/*
 * Renders a half-open range of vertices into one string, so a caller can join consecutive ranges
 * without a gap or repeat: 0 to 2, then 2 to 4. Both renderers take the cost line from
 * append_cost_line(), which keeps their wording identical.
 */
#include "text/paths.h"

#include <cstdint>
#include <vector>

void append_cost_line(std::string& text, std::size_t v, std::string_view cost) {
  text += " Meilleurs chemin : ";
  text += std::to_string(v);
  text += " = ";
  text += cost;
  text += '\n';
}

std::string cost_lines(const run_model& m, std::size_t first, std::size_t last) {
  std::string text;
  for (std::size_t v = first; v < last; ++v) append_cost_line(text, v, std::to_string(m.paths.chemin[v].cout));
  return text;
}

std::string cost_and_path_lines(const run_model& m, std::size_t first, std::size_t last) {
  const parcours& p = m.paths;
  std::vector<int32_t> path;
  std::string text;
  for (std::size_t v = first; v < last; ++v) {
    append_cost_line(text, v, std::to_string(p.chemin[v].cout));
    const path_state state = m.path_states[v];
    // An unreached vertex keeps its cost line but gets no path line.
    if (state == path_state::absent) continue;
    text += " Chemin : ";
    if (state == path_state::loops) {
      text += kLoopingPath;
    } else {
      // The path is walked only once looping predecessors are ruled out.
      cheminVers(p, static_cast<int32_t>(v), path);
      for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) text += " -> ";
        text += vertex_label(m, path[i]);
      }
    }
    text += '\n';
  }
  return text;
}
