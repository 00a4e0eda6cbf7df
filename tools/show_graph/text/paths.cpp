#include "text/paths.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/output.h"

void print_costs_and_paths(const run_model& m) {
  const parcours& p = m.paths;
  std::vector<int32_t> path;
  std::string line;
  for (std::size_t v = 0; v < p.chemin.size(); ++v) {
    printMeilleurChemin(static_cast<int32_t>(v), p.chemin[v].cout);
    const path_state state = m.path_states[v];
    if (state == path_state::absent) continue;
    line = " Chemin : ";
    if (state == path_state::loops) {
      line += "introuvable, les prédécesseurs forment une boucle qui ne mène pas au départ";
    } else {
      cheminVers(p, static_cast<int32_t>(v), path);
      for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) line += " -> ";
        line += vertex_label(m, path[i]);
      }
    }
    line += '\n';
    write_at_once(line);
  }
}

void print_costs(const parcours& p) {
  for (std::size_t v = 0; v < p.chemin.size(); ++v) printMeilleurChemin(static_cast<int32_t>(v), p.chemin[v].cout);
}
