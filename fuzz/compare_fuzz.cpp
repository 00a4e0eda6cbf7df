// Reads the input as a description file, through a buffer of a size the input
// picks, and compares the record, the echo, the best path lines, the flags,
// the best path values and the printed matrices with the literal model's;
// checks that the file check summarizes the record read, and that every path
// ends. The first byte picks the buffer size and the start vertex; the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "description_check.h"
#include "description_reader.h"
#include "literal_model.h"
#include "main.h"
#include "tokens.h"

namespace {

// Keeps the model's nbSommets passes and the arrays small.
constexpr int32_t kMaxVertices = 64;

template <typename Body>
std::string console_of(Body body) {
  std::ostringstream out;
  std::streambuf* const old = std::cout.rdbuf(out.rdbuf());
  body();
  std::cout.rdbuf(old);
  return out.str();
}

void check(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 16;
  const int32_t enter = (data[0] >> 4) - 1;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  graphe ours;
  graphe model;
  const std::string ours_echo = console_of([&] {
    std::istringstream in(text);
    graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
    graphe_internal::read_description(ours, src, static_cast<std::streamoff>(text.size()));
  });
  const std::string model_echo = console_of([&] {
    std::istringstream in(text);
    literal::read_description(model, in);
  });
  check(ours_echo == model_echo);
  check(ours.nbSommets == model.nbSommets && ours.nbArcs == model.nbArcs);
  check(ours.Initial == model.Initial && ours.Val == model.Val && ours.Term == model.Term);

  std::istringstream again(text);
  graphe_internal::line_count lines;
  graphe_internal::token_source checked = graphe_internal::make_token_source(again, chunk);
  checked.lines = &lines;
  const verification v = graphe_internal::check_description(checked, lines);
  check(v.nbSommets == ours.nbSommets && v.nbArcs == ours.nbArcs && v.nbArcsLus == ours.Initial.size());
  check(v.constats.size() <= 100 * nbGenresConstat);

  if (ours.nbSommets > kMaxVertices) ours.nbSommets = model.nbSommets = kMaxVertices;
  bool ours_result = false;
  bool model_result = false;
  const std::string ours_costs = console_of([&] { ours_result = djikstra(ours, enter); });
  const std::string model_costs = console_of([&] { model_result = literal::djikstra(model, enter); });
  check(ours_costs == model_costs && ours_result == model_result);
  for (int32_t k = 0; k < ours.nbSommets; ++k) check(ours.CC[k] == model.CC[k]);

  std::vector<way> model_chemin;
  console_of([&] { literal::djikstra(model, enter, model_chemin); });
  const parcours p = meilleursChemins(ours, enter);
  check(p.chemin.size() == model_chemin.size());
  std::vector<int32_t> path;
  for (std::size_t k = 0; k < p.chemin.size(); ++k) {
    check(p.chemin[k].cout == model_chemin[k].cout && p.chemin[k].prec == model_chemin[k].prec);
    check(p.CC[k] == ours.CC[k]);
    const etatChemin state = cheminVers(p, static_cast<int32_t>(k), path);
    check(state != etatChemin::trouve || (path.front() == enter && path.back() == static_cast<int32_t>(k)));
  }
  delete[] model.CC;

  const std::string ours_matrices = console_of([&] {
    matrice(ours);
    matriceAdj(ours);
    matriceVal(ours);
    printMatriceAdj(ours.matrixAdj, ours);
    printMatriceVal(ours.matrixVal, ours);
  });
  const std::string model_matrices = console_of([&] {
    literal::matrice(model);
    literal::matriceAdj(model);
    literal::matriceVal(model);
    literal::printMatriceAdj(model.matrixAdj, model);
    literal::printMatriceVal(model.matrixVal, model);
  });
  check(ours_matrices == model_matrices);
  literal::release_matrices(model, model.nbSommets);
  liberer(ours);
  return 0;
}
