/*
 * Formats one target's result from a trajet that already holds its cost, state and path, using the
 * same cost line and loop wording as the lines for whole ranges.
 */
#include "text/target_lines.h"

#include <cstddef>

#include "model/run_model.h"
#include "text/paths.h"

std::string target_lines(const trajet& t, int32_t cible, const vertex_names& names) {
  std::string text;
  append_cost_line(text, static_cast<std::size_t>(cible), std::to_string(t.cout));
  // Without a path, the cost line stands alone.
  if (t.etat == etatChemin::absent) return text;
  text += " Chemin : ";
  if (t.etat == etatChemin::boucle) {
    text += kLoopingPath;
  } else {
    for (std::size_t i = 0; i < t.sommets.size(); ++i) {
      if (i > 0) text += " -> ";
      text += vertex_label(names, static_cast<std::size_t>(t.sommets[i]));
    }
  }
  text += '\n';
  return text;
}
