#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "main.h"

etatChemin cheminVers(const parcours& p, int32_t v, std::vector<int32_t>& sommets) {
  sommets.clear();
  const std::size_t n = p.chemin.size();
  const auto in_graph = [n](int32_t u) { return u >= 0 && static_cast<std::size_t>(u) < n; };
  if (!p.enterInGraph || !in_graph(v) || p.chemin[static_cast<std::size_t>(v)].cout == -1) return etatChemin::absent;
  // A path has at most n vertices: a walk of n steps that has not met the
  // start is going round a loop of predecessors.
  for (int32_t u = v;; u = p.chemin[static_cast<std::size_t>(u)].prec) {
    if (!in_graph(u) || sommets.size() == n) {
      sommets.clear();
      return etatChemin::boucle;
    }
    sommets.push_back(u);
    if (u == p.enter) break;
  }
  std::reverse(sommets.begin(), sommets.end());
  return etatChemin::trouve;
}
