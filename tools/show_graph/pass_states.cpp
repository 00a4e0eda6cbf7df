#include "pass_states.h"

#include <algorithm>
#include <cstdint>

std::vector<vertex_state> vertex_states(const etapesDijkstra& d, std::size_t pass) {
  const std::size_t n = d.fin.chemin.size();
  if (n == 0 || !d.fin.enterInGraph) return {};
  pass = std::min(pass, d.etapes.size());
  std::vector<int64_t> cost(n, -1);
  std::vector<bool> settled(n, false);
  const auto start = static_cast<std::size_t>(d.fin.enter);
  cost[start] = 0;
  settled[start] = true;
  for (std::size_t k = 0; k < pass; ++k) {
    const etape& e = d.etapes[k];
    for (const baisse& b : e.baisses) cost[static_cast<std::size_t>(b.sommet)] = b.apres;
    if (e.choisi >= 0) settled[static_cast<std::size_t>(e.choisi)] = true;
  }
  std::vector<vertex_state> state(n, vertex_state::inconnu);
  for (std::size_t v = 0; v < n; ++v) {
    if (settled[v]) {
      state[v] = vertex_state::fixe;
    } else if (cost[v] != -1) {
      state[v] = vertex_state::atteint;
    }
  }
  if (pass > 0) state[static_cast<std::size_t>(d.etapes[pass - 1].developpe)] = vertex_state::courant;
  return state;
}

const char* state_name(vertex_state state) {
  switch (state) {
    case vertex_state::courant: return "courant";
    case vertex_state::fixe: return "fixe";
    case vertex_state::atteint: return "atteint";
    case vertex_state::inconnu: break;
  }
  return "inconnu";
}
