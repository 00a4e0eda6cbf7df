// The typical use of the module from C++: reads the sample graph, builds and
// prints both matrices, prints the best path costs from vertex 0, then gives
// the best path to vertex 4 as a value, and releases the record.
//   build/release/typical_use examples/exemple.txt
#include <cstdint>
#include <iostream>
#include <vector>

#include "main.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : typical_use FICHIER\n";
    return 2;
  }
  graphe dj;                            // counts 0, no arc, null pointers
  if (!lecture(dj, argv[1])) return 1;  // prints " Nombre de sommet : 5"
  matrice(dj);                          // both matrices, every cell 0 and -1
  matriceAdj(dj);                       // 1 where an arc runs
  matriceVal(dj);                       // the value of the last such arc
  printMatriceAdj(dj.matrixAdj, dj);
  printMatriceVal(dj.matrixVal, dj);
  djikstra(dj, 0);  // one " Meilleurs chemin : v = c" line per vertex

  // The same best paths as values, and the path to the last vertex.
  const parcours p = meilleursChemins(dj, 0);
  std::vector<int32_t> path;
  const int32_t last = dj.nbSommets - 1;
  if (cheminVers(p, last, path) == etatChemin::trouve) {
    std::cout << "vers " << last << " :";
    for (const int32_t v : path) std::cout << ' ' << v;
    std::cout << " (coût " << p.chemin[static_cast<std::size_t>(last)].cout << ")\n";
  }
  liberer(dj);  // releases the matrices and the flags
  return 0;
}
