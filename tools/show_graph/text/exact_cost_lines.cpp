/*
 * Words in French the exact costs held by a run, the paths and the negative cycle behind them, and
 * the warnings about Dijkstra's costs. Both listings go through exact_lines(), which rebuilds each
 * path from the predecessors, and the listing and the warning name a negative cycle with the same
 * cycle_text(). The functions that print exact costs or the cycle, and dijkstra_errors(), read
 * m.exact directly, so the exact costs must have been stored in the run before they are called.
 */
#include "text/exact_cost_lines.h"

#include <cstddef>
#include <vector>

#include "text/paths.h"

namespace {

std::string joined(const run_model& m, const std::vector<int32_t>& vertices) {
  std::string text;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (i > 0) text += " -> ";
    text += vertex_label(m, vertices[i]);
  }
  return text;
}

// "1 -> 2 -> 1, de valeur -3": the cycle closed on its first vertex.
std::string cycle_text(const run_model& m) {
  const cheminsExacts& exact = *m.exact;
  std::vector<int32_t> closed = exact.cycleNegatif;
  // front() needs a cycle of at least one vertex, which is why both callers test cycleNegatif for
  // emptiness first.
  closed.push_back(exact.cycleNegatif.front());
  return joined(m, closed) + ", de valeur " + std::to_string(exact.valeurCycle);
}

// The best path to a vertex with a best cost, from the start, following the
// exact predecessors, which lead back to the start within as many steps as
// there are vertices.
std::vector<int32_t> exact_path(const cheminsExacts& exact, int32_t v) {
  std::vector<int32_t> path{v};
  // With the start 0 and predecessors 2 -> 1 -> 0, vertex 2 collects {2, 1, 0}, returned reversed
  // as 0, 1, 2. The start alone gives a path of one vertex. The bound on steps ends the walk even
  // if the predecessors turned in a loop.
  for (std::size_t steps = 0; v != exact.enter && steps < exact.sommets.size(); ++steps) {
    v = exact.sommets[static_cast<std::size_t>(v)].prec;
    path.push_back(v);
  }
  return std::vector<int32_t>(path.rbegin(), path.rend());
}

std::string exact_lines(const run_model& m, std::size_t first, std::size_t last, bool paths) {
  const cheminsExacts& exact = *m.exact;
  std::string text;
  for (std::size_t v = first; v < last; ++v) {
    const coutExact& c = exact.sommets[v];
    // The order of the tests matters: cout is turned into text only for a vertex that is both
    // reached and bounded.
    append_cost_line(text, v, !c.atteint ? "aucun" : !c.borne ? "-infini" : std::to_string(c.cout));
    // A vertex at "-infini" gets no path, since its predecessors may turn round the cycle without
    // leading back to the start.
    if (paths && c.borne) text += " Chemin : " + joined(m, exact_path(exact, static_cast<int32_t>(v))) + "\n";
  }
  return text;
}

}  // namespace

std::string exact_cost_lines(const run_model& m, std::size_t first, std::size_t last) {
  return exact_lines(m, first, last, false);
}

std::string exact_cost_and_path_lines(const run_model& m, std::size_t first, std::size_t last) {
  return exact_lines(m, first, last, true);
}

std::string negative_cycle_line(const run_model& m) {
  return m.exact->cycleNegatif.empty() ? "" : "cycle négatif : " + cycle_text(m) + "\n";
}

bool has_negative_value(const graphe& dj) {
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    // A negative arc that the best paths leave aside does not count, and the first one that does
    // ends the search.
    if (dj.Val[k] < 0 && arcConsidere(dj, k)) return true;
  }
  return false;
}

std::string dijkstra_errors(const run_model& m) {
  const cheminsExacts& exact = *m.exact;
  // Tested before the differences: with such a cycle there is no best cost to set against
  // Dijkstra's.
  if (!exact.cycleNegatif.empty()) {
    return "valeurs négatives : un cycle négatif (" + cycle_text(m) +
           ") rend les meilleurs coûts sans objet (show_graph --bellman-ford le montre)";
  }
  if (m.differences.empty()) return "";
  const std::string first = cost_difference_sentence(m, m.differences.front());
  // Three differences give "3 coûts affichés ne sont pas les meilleurs, le premier : sommet 3 : 8
  // au lieu de 5"; a single one takes the singular and no "le premier".
  const std::string which = m.differences.size() > 1 ? std::to_string(m.differences.size()) +
                                                           " coûts affichés ne sont pas les meilleurs, le premier"
                                                     : std::string("1 coût affiché n'est pas le meilleur");
  return "valeurs négatives : " + which + " : " + first + " (show_graph --bellman-ford donne les coûts exacts)";
}

std::string cost_difference_sentence(const run_model& m, const cost_difference& d) {
  return "sommet " + vertex_label(m, d.sommet) + " : " + std::to_string(d.dijkstra) + " au lieu de " +
         std::to_string(d.best);
}

std::string dijkstra_unchecked(uint64_t compared_arcs) {
  return "valeurs négatives : les coûts affichés par la méthode de Dijkstra peuvent ne pas être les meilleurs ; "
         "au-delà de " +
         std::to_string(compared_arcs) + " arcs, show_graph ne les compare pas aux coûts exacts " +
         "(show_graph --bellman-ford les calcule)";
}

// Speaks of one cost, in the singular, where dijkstra_unchecked() and dijkstra_not_compared()
// speak of all those shown.
std::string target_unchecked() {
  return "valeurs négatives : le coût affiché par la méthode de Dijkstra peut ne pas être le meilleur "
         "(show_graph --bellman-ford calcule les coûts exacts)";
}

std::string dijkstra_not_compared() {
  return "valeurs négatives : les coûts affichés par la méthode de Dijkstra peuvent ne pas être les meilleurs ; "
         "sur ce graphe, les coûts exacts demanderaient trop de calcul : show_graph ne les compare pas "
         "(show_graph --bellman-ford les calcule)";
}
