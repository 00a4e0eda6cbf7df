#include <cstddef>
#include <cstdint>
#include <vector>

#include "main.h"

etatChemin cheminVers(const parcours& p, int32_t v, std::vector<int32_t>& sommets) {
  const std::size_t n = p.chemin.size();
  const auto in_graph = [n](int32_t u) { return u >= 0 && static_cast<std::size_t>(u) < n; };
  const auto prec = [&p](int32_t u) { return p.chemin[static_cast<std::size_t>(u)].prec; };
  // A vertex is reached when the passes gave it a predecessor: its cost
  // alone cannot tell, since an arc can bring a cost of -1, the very value
  // that marks no cost.
  if (!p.enterInGraph || !in_graph(v) || prec(v) == -1) {
    sommets.clear();
    return etatChemin::absent;
  }
  // The path is measured before `sommets` is touched, so that its one
  // allocation, the room for the path, leaves `sommets` as it was if it
  // fails. A path has at most n vertices: a walk of n steps that has not met
  // the start is going round a loop of predecessors.
  std::size_t length = 0;
  for (int32_t u = v;; u = prec(u)) {
    if (!in_graph(u) || length == n) {
      sommets.clear();
      return etatChemin::boucle;
    }
    ++length;
    if (u == p.enter) break;
  }
  sommets.reserve(length);
  sommets.assign(length, 0);
  std::size_t i = length;
  for (int32_t u = v; i > 0; u = prec(u)) sommets[--i] = u;
  return etatChemin::trouve;
}
