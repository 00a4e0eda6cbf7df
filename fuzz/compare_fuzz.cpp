// Reads the input as a description file, through a buffer of a size the input
// picks, and compares the record, the echo, the best path lines, the flags,
// the best path values and the printed matrices with the literal model's;
// checks that the file check summarizes the record read, and that every path
// ends. The first byte picks the buffer size and the start vertex; the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "description_check.h"
#include "description_reader.h"
#include "literal_model.h"
#include "main.h"
#include "tokens.h"

namespace {

// Keeps the model's passes, up to nbSommets of them, and the arrays small.
constexpr int32_t kMaxVertices = 64;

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
  const std::string ours_echo =
      capture_cout([&] {
        std::istringstream in(text);
        graphe_internal::token_source src = graphe_internal::make_token_source(in, chunk);
        graphe_internal::read_description(ours, src, static_cast<std::streamoff>(text.size()));
      }).text;
  const std::string model_echo = capture_cout([&] {
                                   std::istringstream in(text);
                                   literal::read_description(model, in);
                                 }).text;
  check(ours_echo == model_echo);
  check(ours.nbSommets == model.nbSommets && ours.nbArcs == model.nbArcs);
  check(ours.Initial == model.Initial && ours.Val == model.Val && ours.Term == model.Term);

  std::istringstream again(text);
  graphe_internal::line_count lines;
  graphe_internal::token_source checked = graphe_internal::make_token_source(again, chunk);
  checked.lines = &lines;
  const verification v = graphe_internal::check_description(checked);
  check(v.nbSommets == ours.nbSommets && v.nbArcs == ours.nbArcs && v.nbArcsLus == ours.Initial.size());
  check(v.constats.size() <= nbConstatsParGenre * nbGenresConstat);

  if (ours.nbSommets > kMaxVertices) ours.nbSommets = model.nbSommets = kMaxVertices;
  bool ours_result = false;
  bool model_result = false;
  const std::string ours_costs = capture_cout([&] { ours_result = djikstra(ours, enter); }).text;
  const std::string model_costs = capture_cout([&] { model_result = literal::djikstra(model, enter); }).text;
  check(ours_costs == model_costs && ours_result == model_result);
  for (int32_t k = 0; k < ours.nbSommets; ++k) check(ours.CC[k] == model.CC[k]);

  std::vector<way> model_chemin;
  capture_cout([&] { literal::djikstra(model, enter, model_chemin); });
  const parcours p = meilleursChemins(ours, enter);
  check(p.chemin.size() == model_chemin.size());
  std::vector<int32_t> path;
  for (std::size_t k = 0; k < p.chemin.size(); ++k) {
    check(p.chemin[k].cout == model_chemin[k].cout && p.chemin[k].prec == model_chemin[k].prec);
    check(p.CC[k] == ours.CC[k]);
    const etatChemin state = cheminVers(p, static_cast<int32_t>(k), path);
    check(state != etatChemin::trouve || (path.front() == enter && path.back() == static_cast<int32_t>(k)));
  }

  const std::string ours_matrices = capture_cout([&] {
                                      matrice(ours);
                                      matriceAdj(ours);
                                      matriceVal(ours);
                                      printMatriceAdj(ours.matrixAdj, ours);
                                      printMatriceVal(ours.matrixVal, ours);
                                    }).text;
  const std::string model_matrices = capture_cout([&] {
                                       literal::matrice(model);
                                       literal::matriceAdj(model);
                                       literal::matriceVal(model);
                                       literal::printMatriceAdj(model.matrixAdj, model);
                                       literal::printMatriceVal(model.matrixVal, model);
                                     }).text;
  check(ours_matrices == model_matrices);
  liberer(model);
  liberer(ours);
  return 0;
}
