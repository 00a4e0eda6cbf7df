#include "random_graphs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

graphe random_graph(dice& d) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  graphe dj;
  dj.nbSommets = d.chance(5) ? d.pick(-2, 0) : d.pick(1, 9);
  const int m = d.pick(0, 25);
  const int hi = dj.nbSommets + (d.chance(20) ? 2 : -1);
  for (int k = 0; k < m; ++k) {
    dj.Initial.push_back(d.pick(d.chance(10) ? -1 : 0, std::max(hi, 0)));
    dj.Term.push_back(d.pick(d.chance(10) ? -1 : 0, std::max(hi, 0)));
    const int kind = d.pick(1, 100);
    dj.Val.push_back(kind <= 3 ? kMax : kind <= 6 ? kMin : kind <= 30 ? d.pick(-3, 0) : d.pick(0, 9));
  }
  dj.nbArcs = d.chance(80) ? m : d.pick(-1, m + 3);
  if (d.chance(3) && m > 0) dj.Val.pop_back();
  return dj;
}

std::string describe(const graphe& dj) {
  std::ostringstream text;
  text << "nbSommets " << dj.nbSommets << ", nbArcs " << dj.nbArcs << ", arcs";
  for (std::size_t k = 0; k < dj.Initial.size() && k < dj.Val.size() && k < dj.Term.size(); ++k) {
    text << " (" << dj.Initial[k] << " " << dj.Val[k] << " " << dj.Term[k] << ")";
  }
  return text.str();
}
