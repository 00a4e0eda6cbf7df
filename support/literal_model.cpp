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

bool djikstra(graphe& dj, int32_t enter, std::vector<way>& chemin) {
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
    for (std::size_t j = 0; j < m; ++j) {
      const int32_t t = dj.Term[j];
      if (dj.Initial[j] != actual || t < 0 || t >= n) continue;
      const int64_t tmp = plus(chemin[static_cast<std::size_t>(actual)].cout, dj.Val[j]);
      way& to = chemin[static_cast<std::size_t>(t)];
      if (to.cout == -1 || to.cout > tmp) {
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
    dj.CC[actual] = true;
  }
  for (int32_t j = 0; j < n; ++j) {
    std::cout << " Meilleurs chemin : " << j << " = " << chemin[static_cast<std::size_t>(j)].cout << std::endl;
  }
  return starts;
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
