// Runs the input as a sequence of the module's operations on one record, in
// any order: reads of short description files that change the vertex count,
// matrices made and filled, prints given the record's own matrices or none,
// best path costs and values from any start, paths to any vertex, releases.
// The sanitizers catch any read or write outside an array, and any leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "description_reader.h"
#include "main.h"
#include "tokens.h"

namespace {

// Keeps the matrices and the best path passes small.
constexpr int32_t kMaxVertices = 48;

struct bytes {
  const uint8_t* data;
  std::size_t size;
  std::size_t pos = 0;
  uint8_t next() { return pos < size ? data[pos++] : 0; }
};

int32_t** matrix_to_print(const graphe& dj, uint8_t choice) {
  switch (choice % 3) {
    case 0: return dj.matrixAdj;
    case 1: return dj.matrixVal;
    default: return nullptr;
  }
}

void run(graphe& dj, bytes& in) {
  while (in.pos < in.size) {
    switch (in.next() % 9) {
      case 0: {
        const std::size_t length = in.next();
        const std::size_t chunk = 1 + length % 7;
        const std::size_t take = std::min(length, in.size - in.pos);
        std::istringstream text(std::string(reinterpret_cast<const char*>(in.data + in.pos), take));
        in.pos += take;
        graphe_internal::token_source src = graphe_internal::make_token_source(text, chunk);
        graphe_internal::read_description(dj, src, -1);
        if (dj.nbSommets > kMaxVertices) dj.nbSommets %= kMaxVertices + 1;
        break;
      }
      case 1: matrice(dj); break;
      case 2: matriceAdj(dj); break;
      case 3: matriceVal(dj); break;
      case 4: printMatriceAdj(matrix_to_print(dj, in.next()), dj); break;
      case 5: printMatriceVal(matrix_to_print(dj, in.next()), dj); break;
      case 6: djikstra(dj, static_cast<int32_t>(in.next()) - 2); break;
      case 7: {
        const parcours p = meilleursChemins(dj, static_cast<int32_t>(in.next()) - 2);
        std::vector<int32_t> path;
        cheminVers(p, static_cast<int32_t>(in.next()) - 2, path);
        break;
      }
      default: liberer(dj); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  console_buf discard(console_buf::keeps::counts);
  const cout_redirect quiet(&discard);
  graphe dj;
  bytes in{data, size};
  run(dj, in);
  liberer(dj);
  return 0;
}
