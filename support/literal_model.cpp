#include "literal_model.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <vector>

namespace literal {
namespace {

int32_t value_of(const std::string& token) {
  const long long v = std::strtoll(token.c_str(), nullptr, 10);
  return static_cast<int32_t>(
      std::clamp<long long>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t plus(int64_t a, int32_t b) {
  if (b >= 0) return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
  return a < std::numeric_limits<int64_t>::min() - b ? std::numeric_limits<int64_t>::min() : a + b;
}

// The arcs present in all three sequences, should they differ in length.
std::size_t arcs_read(const graphe& dj) { return std::min({dj.Initial.size(), dj.Term.size(), dj.Val.size()}); }

}  // namespace

bool lecture(graphe& dj, const std::string& mon_fichier) {
  if (mon_fichier.find('\0') != std::string::npos) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(mon_fichier, ec)) return false;
  std::ifstream file(mon_fichier, std::ios::binary);
  if (!file) return false;
  read_description(dj, file);
  return true;
}

void read_description(graphe& dj, std::istream& file) {
  std::string tmp;
  bool more = static_cast<bool>(file >> tmp);
  more = more && static_cast<bool>(file >> tmp);
  std::cout << " Nombre de sommet : " << tmp << std::endl;
  if (!more) return;
  while (tmp != "nb_arc") {
    dj.nbSommets = value_of(tmp);
    if (!(file >> tmp)) return;
  }
  while (tmp != "graphe") {
    dj.nbArcs = value_of(tmp);
    if (!(file >> tmp)) return;
  }
  if (!(file >> tmp)) return;
  while (tmp != "FIN") {
    const int32_t initial = value_of(tmp);
    if (!(file >> tmp)) return;
    const int32_t val = value_of(tmp);
    if (!(file >> tmp)) return;
    dj.Initial.push_back(initial);
    dj.Val.push_back(val);
    dj.Term.push_back(value_of(tmp));
    if (!(file >> tmp)) return;
  }
}

bool djikstra(graphe& dj, int32_t enter) {
  std::vector<way> chemin;
  return djikstra(dj, enter, chemin);
}

namespace {

// The passes, each step told to `steps` if not null; the costs are left in
// `chemin` and the flags in dj.CC, nothing printed.
bool passes(graphe& dj, int32_t enter, std::vector<way>& chemin, std::vector<etape>* steps) {
  chemin.clear();
  const int32_t n = std::max(dj.nbSommets, 0);
  delete[] dj.CC;
  dj.CC = new bool[static_cast<std::size_t>(n)]();
  if (n == 0) return true;
  const std::size_t read = arcs_read(dj);
  const std::size_t m = std::min(static_cast<std::size_t>(std::max(dj.nbArcs, 0)), read);
  const bool starts = enter >= 0 && enter < n;
  chemin.resize(static_cast<std::size_t>(n));
  int32_t actual = enter;
  for (int32_t i = 0; i < n; ++i) {
    if (i == enter) {
      dj.CC[i] = true;
      chemin[static_cast<std::size_t>(i)] = way{0, enter};
    } else {
      dj.CC[i] = false;
      chemin[static_cast<std::size_t>(i)] = way{-1, -1};
    }
  }
  for (int32_t pass = 0; starts && pass < n; ++pass) {
    if (steps != nullptr) steps->push_back(etape{actual, {}, -1});
    for (std::size_t j = 0; j < m; ++j) {
      const int32_t t = dj.Term[j];
      if (dj.Initial[j] != actual || t < 0 || t >= n) continue;
      const int64_t tmp = plus(chemin[static_cast<std::size_t>(actual)].cout, dj.Val[j]);
      way& to = chemin[static_cast<std::size_t>(t)];
      if (to.cout == -1 || to.cout > tmp) {
        if (steps != nullptr) steps->back().baisses.push_back(baisse{t, static_cast<int32_t>(j), to.cout, tmp});
        to.cout = tmp;
        to.prec = actual;
      }
    }
    int64_t tmp = -1;
    for (int32_t j = 0; j < n; ++j) {
      const way& w = chemin[static_cast<std::size_t>(j)];
      if (w.cout != -1 && !dj.CC[j] && (tmp == -1 || w.cout < tmp)) {
        tmp = w.cout;
        actual = j;
      }
    }
    if (tmp == -1) break;  // no vertex left to choose: the passes stop
    if (steps != nullptr) steps->back().choisi = actual;
    dj.CC[actual] = true;
  }
  return starts;
}

}  // namespace

bool djikstra(graphe& dj, int32_t enter, std::vector<way>& chemin) {
  const bool starts = passes(dj, enter, chemin, nullptr);
  for (std::size_t j = 0; j < chemin.size(); ++j) {
    std::cout << " Meilleurs chemin : " << j << " = " << chemin[j].cout << std::endl;
  }
  return starts;
}

etapesDijkstra deroulement(const graphe& dj, int32_t enter) {
  graphe copy = dj;
  copy.CC = nullptr;
  etapesDijkstra d;
  const bool starts = passes(copy, enter, d.fin.chemin, &d.etapes);
  d.fin.enter = enter;
  d.fin.enterInGraph = dj.nbSommets > 0 && starts;
  d.fin.CC.assign(copy.CC, copy.CC + d.fin.chemin.size());
  delete[] copy.CC;
  return d;
}

std::vector<coutExact> bellman_ford(const graphe& dj, int32_t enter) {
  const int32_t n = std::max(dj.nbSommets, 0);
  const std::size_t m = std::min(static_cast<std::size_t>(std::max(dj.nbArcs, 0)), arcs_read(dj));
  std::vector<coutExact> sommets(static_cast<std::size_t>(n));
  if (enter < 0 || enter >= n) return sommets;
  const auto considered = [&](std::size_t j) {
    return dj.Initial[j] >= 0 && dj.Initial[j] < n && dj.Term[j] >= 0 && dj.Term[j] < n;
  };
  sommets[static_cast<std::size_t>(enter)] = coutExact{0, enter, true, true};
  // Each round offers every arc; after n - 1 rounds every best cost that
  // exists is found.
  for (int32_t round = 0; round < n - 1; ++round) {
    for (std::size_t j = 0; j < m; ++j) {
      if (!considered(j)) continue;
      const coutExact& from = sommets[static_cast<std::size_t>(dj.Initial[j])];
      if (!from.atteint) continue;
      const int64_t tmp = plus(from.cout, dj.Val[j]);
      coutExact& to = sommets[static_cast<std::size_t>(dj.Term[j])];
      if (!to.atteint || tmp < to.cout) to = coutExact{tmp, dj.Initial[j], true, true};
    }
  }
  // A cost that can still fall lies past a cycle of negative total, and so
  // does every vertex it reaches.
  for (std::size_t j = 0; j < m; ++j) {
    if (!considered(j)) continue;
    const coutExact& from = sommets[static_cast<std::size_t>(dj.Initial[j])];
    const coutExact& to = sommets[static_cast<std::size_t>(dj.Term[j])];
    if (from.atteint && plus(from.cout, dj.Val[j]) < to.cout)
      sommets[static_cast<std::size_t>(dj.Term[j])].borne = false;
  }
  for (int32_t round = 0; round < n; ++round) {
    for (std::size_t j = 0; j < m; ++j) {
      if (considered(j) && !sommets[static_cast<std::size_t>(dj.Initial[j])].borne &&
          sommets[static_cast<std::size_t>(dj.Initial[j])].atteint) {
        sommets[static_cast<std::size_t>(dj.Term[j])].borne = false;
      }
    }
  }
  for (coutExact& c : sommets) {
    if (!c.borne) c = coutExact{-1, -1, c.atteint, false};
  }
  return sommets;
}

namespace {

int32_t** new_rows(int32_t n) {
  const auto rows = static_cast<std::size_t>(std::max(n, 0));
  auto** mat = new int32_t*[rows + 1];
  for (std::size_t i = 0; i < rows; ++i) mat[i] = new int32_t[rows];
  mat[rows] = nullptr;
  return mat;
}

void print(const char* heading, int32_t** mat, int32_t n) {
  std::cout << heading << std::endl;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) std::cout << mat[i][j] << " | ";
    std::cout << std::endl;
  }
}

}  // namespace

bool matrice(graphe& dj) {
  const int32_t n = dj.nbSommets;
  dj.matrixAdj = new_rows(n);
  dj.matrixVal = new_rows(n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      dj.matrixAdj[i][j] = 0;
      dj.matrixVal[i][j] = -1;
    }
  }
  return true;
}

bool matriceAdj(graphe& dj) {
  for (int32_t i = 0; i < dj.nbSommets; ++i) {
    for (int32_t j = 0; j < dj.nbSommets; ++j) {
      for (std::size_t k = 0; k < arcs_read(dj); ++k) {
        if (dj.Initial[k] == i && dj.Term[k] == j) dj.matrixAdj[i][j] = 1;
      }
    }
  }
  return true;
}

bool matriceVal(graphe& dj) {
  for (int32_t i = 0; i < dj.nbSommets; ++i) {
    for (int32_t j = 0; j < dj.nbSommets; ++j) {
      for (std::size_t k = 0; k < arcs_read(dj); ++k) {
        if (dj.Initial[k] == i && dj.Term[k] == j) dj.matrixVal[i][j] = dj.Val[k];
      }
    }
  }
  return true;
}

void printMatriceAdj(int32_t** mat, graphe dj) { print(" Affichage Matrice Adj ", mat, dj.nbSommets); }
void printMatriceVal(int32_t** mat, graphe dj) { print(" Affichage Matrice Val ", mat, dj.nbSommets); }

}  // namespace literal
