/*
 * Replays the run pass by pass from first_pass(), reading each pass on both sides of its step: the
 * costs before it come from the view, next_pass() moves the view on, and the costs after it and
 * the candidates come from the moved view. The arcs are grouped by first vertex once, so a pass
 * looks only at those of the vertex it expands. offer_of and offered outlive a pass, which must
 * leave offered all false for the next.
 */
#include "model/pass_questions.h"

#include <algorithm>
#include <cstddef>
#include <utility>

std::vector<pass_question> pass_questions(const run_model& m) {
  const graphe& dj = *m.graph;
  std::vector<pass_question> questions;
  pass_view view = first_pass(m);
  const std::size_t n = view.vertices.size();
  if (n == 0) return questions;
  // The arcs the best paths consider, by their first vertex, in file order.
  std::vector<std::vector<std::size_t>> leaving(n);
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (arcConsidere(dj, k)) leaving[static_cast<std::size_t>(dj.Initial[k])].push_back(k);
  }
  // Per vertex, the offer of the pass at hand, where `offered` holds it.
  std::vector<std::size_t> offer_of(n);
  std::vector<bool> offered(n, false);
  while (view.pass < m.passes.size()) {
    const etape& e = m.passes[view.pass];
    pass_question q;
    q.expanded = e.developpe;
    const auto expanded = static_cast<std::size_t>(e.developpe);
    // Read before the view moves, since a loop of negative value can lower this cost during the
    // pass.
    q.expanded_cost = view.vertices[expanded].cost;
    std::vector<pass_offer> offers;
    for (const std::size_t k : leaving[expanded]) {
      const auto v = static_cast<std::size_t>(dj.Term[k]);
      if (!offered[v]) {
        offered[v] = true;
        offer_of[v] = offers.size();
        offers.push_back(pass_offer{dj.Term[k], view.vertices[v].cost, dj.Val[k], -1, false, -1});
      } else if (dj.Val[k] < offers[offer_of[v]].value) {
        // Parallel arcs make one offer of their least value: arcs of 7 and then 4 to the same
        // vertex leave 4.
        offers[offer_of[v]].value = dj.Val[k];
      }
    }
    for (const baisse& b : e.baisses) {
      const auto v = static_cast<std::size_t>(b.sommet);
      if (offered[v]) offers[offer_of[v]].falls = true;
    }
    next_pass(m, view);
    for (pass_offer& o : offers) {
      const auto v = static_cast<std::size_t>(o.sommet);
      // Resetting just the entries this pass set avoids clearing all n.
      offered[v] = false;
      o.through = q.expanded_cost + o.value;
      o.after = view.vertices[v].cost;
    }
    std::sort(offers.begin(), offers.end(),
              [](const pass_offer& a, const pass_offer& b) { return a.sommet < b.sommet; });
    q.offers = std::move(offers);
    for (std::size_t v = 0; v < n; ++v) {
      const vertex_view& w = view.vertices[v];
      // In the moved view the chosen vertex is already settled, so its state alone would drop it
      // from the candidates.
      if (w.state == vertex_state::atteint || static_cast<int32_t>(v) == e.choisi) {
        q.candidates.push_back(static_cast<int32_t>(v));
        q.candidate_costs.push_back(w.cost);
      }
    }
    q.chosen = e.choisi;
    questions.push_back(std::move(q));
  }
  return questions;
}
