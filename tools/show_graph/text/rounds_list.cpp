/*
 * Writes the rounds as a list from the falls stored with each one, without building the table's
 * rows. The legend is borrowed from rounds_legend() and filtered by position, so a change in its
 * order changes what appears here.
 */
#include "text/rounds_list.h"

#include "text/passes_grid.h"
#include "text/rounds_grid.h"

std::string rounds_list(const run_model& m) {
  std::string text;
  if (!m.rounds || m.rounds->rounds.empty()) return text;
  const cost_rounds& r = *m.rounds;
  text += "départ : " + vertex_label(m, r.start) + "\n";
  for (std::size_t k = 0; k < r.rounds.size(); ++k) {
    const cost_round& round = r.rounds[k];
    // Entry k holds round k + 1, since round 0 has no entry.
    text += "tour " + std::to_string(k + 1) + " :" + (round.falls.empty() ? " aucun coût ne baisse" : "") + "\n";
    for (const round_fall& f : round.falls) {
      text += "  " + vertex_label(m, f.sommet) + " : " + cost_text(f.avant, f.known) + " -> " +
              std::to_string(f.apres) + " (par " + vertex_label(m, f.prec) + ")\n";
    }
  }
  text += "\n";
  const std::vector<std::string> legend = rounds_legend(m);
  // The first and third lines speak of the table's cells and marks.
  text += "∞ : pas encore de coût\n";
  for (std::size_t i = 1; i < legend.size(); ++i) {
    if (i != 2) text += legend[i] + "\n";
  }
  return text;
}
