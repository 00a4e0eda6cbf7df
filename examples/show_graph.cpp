// show_graph FILE [START]: reads a graph description file and prints all the
// module shows of it: the vertex count, both matrices and the best path cost
// from START (0 by default) to every vertex.
//
// As the module's caller it checks what the module leaves to its callers: the
// arguments, a file that cannot be read, a start outside the graph. Each such
// fault gives one line on standard error and exit status 2.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "main.h"

namespace {

// Above this many vertices the n x n matrices are neither readable nor cheap
// (two of 2000 x 2000 cells already take 32 MB); the best path costs are
// printed whatever the size.
constexpr int32_t kMaxMatrixVertices = 2000;

constexpr int kUsageError = 2;

void print_usage() {
  std::cout << "usage : show_graph FICHIER [SOMMET]\n"
               "Lit le graphe décrit dans FICHIER, affiche ses matrices d'adjacence et de valeurs,\n"
               "puis le coût du meilleur chemin de SOMMET (0 par défaut) à chaque sommet.\n";
}

int fail(const std::string& message) {
  std::cerr << "show_graph : " << message << '\n';
  return kUsageError;
}

bool parse_vertex(std::string_view text, int32_t& vertex) {
  const char* const end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, vertex);
  return error == std::errc() && ptr == end;
}

// Releases the arrays the operations made, as main.h describes them.
void release(graphe& dj) {
  for (int32_t** mat : {dj.matrixAdj, dj.matrixVal}) {
    if (mat == nullptr) continue;
    for (int32_t** row = mat; *row != nullptr; ++row) delete[] * row;
    delete[] mat;
  }
  delete[] dj.CC;
  dj.matrixAdj = dj.matrixVal = nullptr;
  dj.CC = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    print_usage();
    return 0;
  }
  if (argc < 2 || argc > 3) return fail("nombre d'arguments incorrect (show_graph --help pour l'aide)");
  int32_t start = 0;
  if (argc == 3 && !parse_vertex(argv[2], start)) {
    return fail("sommet de départ invalide \"" + std::string(argv[2]) + "\" (un entier est attendu)");
  }

  // The vertex count echo is held back until the start is known to be in the
  // graph, so that a fault leaves standard output empty.
  graphe dj;
  std::ostringstream echo;
  std::streambuf* const console = std::cout.rdbuf(echo.rdbuf());
  const bool read = lecture(dj, argv[1]);
  std::cout.rdbuf(console);
  if (!read) return fail("impossible de lire le fichier \"" + std::string(argv[1]) + "\"");
  if (dj.nbSommets > 0 && (start < 0 || start >= dj.nbSommets)) {
    return fail("sommet de départ " + std::to_string(start) + " hors du graphe (0 à " +
                std::to_string(dj.nbSommets - 1) + ")");
  }
  std::cout << echo.str() << std::flush;
  if (dj.nbSommets <= kMaxMatrixVertices) {
    matrice(dj);
    matriceAdj(dj);
    matriceVal(dj);
    printMatriceAdj(dj.matrixAdj, dj);
    printMatriceVal(dj.matrixVal, dj);
  } else {
    std::cerr << "show_graph : matrices non affichées (" << dj.nbSommets << " sommets, plus de " << kMaxMatrixVertices
              << ")\n";
  }
  djikstra(dj, start);
  release(dj);
  return 0;
}
