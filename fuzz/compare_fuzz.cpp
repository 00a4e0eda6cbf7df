// Reads the input as a description file, through a buffer of a size the input
// picks, and compares the record, the echo, the best path lines, the flags,
// the best path values, the passes step by step, the exact best costs and
// the printed matrices with the literal model's;
// checks that the file check summarizes the record read and finds what it
// finds reading word by word, and that every path ends. The first byte picks
// the buffer size and the start vertex; the rest is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "check_text.h"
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

// The passes, step for step, are the model's, and they end as `p`, what
// meilleursChemins() gives.
void check_passes(const graphe& dj, int32_t enter, const parcours& p) {
  const etapesDijkstra ours = deroulement(dj, enter);
  const etapesDijkstra model = literal::deroulement(dj, enter);
  check(ours.etapes.size() == model.etapes.size());
  for (std::size_t i = 0; i < ours.etapes.size(); ++i) {
    const etape& a = ours.etapes[i];
    const etape& b = model.etapes[i];
    check(a.developpe == b.developpe && a.choisi == b.choisi && a.baisses.size() == b.baisses.size());
    for (std::size_t j = 0; j < a.baisses.size(); ++j) {
      const baisse& x = a.baisses[j];
      const baisse& y = b.baisses[j];
      check(x.sommet == y.sommet && x.arc == y.arc && x.avant == y.avant && x.apres == y.apres);
    }
  }
  check(ours.fin.enterInGraph == p.enterInGraph && ours.fin.CC == p.CC && ours.fin.chemin.size() == p.chemin.size());
  for (std::size_t k = 0; k < p.chemin.size(); ++k) {
    check(ours.fin.chemin[k].cout == p.chemin[k].cout && ours.fin.chemin[k].prec == p.chemin[k].prec);
  }
}

// The exact costs are the literal Bellman-Ford's, and a cycle given is one
// of the graph's arcs, of the total given, below 0.
void check_exact_costs(const graphe& dj, int32_t enter) {
  const cheminsExacts ours = meilleursCheminsExacts(dj, enter);
  const std::vector<coutExact> model = literal::bellman_ford(dj, enter);
  check(ours.sommets.size() == model.size());
  bool unbounded = false;
  for (std::size_t v = 0; v < model.size(); ++v) {
    const coutExact& a = ours.sommets[v];
    check(a.atteint == model[v].atteint && a.borne == model[v].borne && (!a.borne || a.cout == model[v].cout));
    unbounded = unbounded || (a.atteint && !a.borne);
  }
  check(ours.cycleNegatif.empty() == !unbounded);
  int64_t total = 0;
  for (std::size_t i = 0; i < ours.cycleNegatif.size(); ++i) {
    const int32_t from = ours.cycleNegatif[i];
    const int32_t to = ours.cycleNegatif[(i + 1) % ours.cycleNegatif.size()];
    bool joined = false;
    int64_t cheapest = 0;
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      if (!arcConsidere(dj, k) || dj.Initial[k] != from || dj.Term[k] != to) continue;
      cheapest = joined ? std::min<int64_t>(cheapest, dj.Val[k]) : dj.Val[k];
      joined = true;
    }
    check(joined);
    total += cheapest;
  }
  check(total == ours.valeurCycle && (ours.cycleNegatif.empty() || total < 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Buffers of 1 to 15 bytes, which tokens and line ends cross, or the usual one.
  const std::size_t chunk = data[0] % 16 == 15 ? std::size_t{1} << 16 : 1 + data[0] % 16;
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
  graphe_internal::token_source checked = graphe_internal::make_token_source(again, chunk);
  const verification v = graphe_internal::check_description(checked);
  check(v.nbSommets == ours.nbSommets && v.nbArcs == ours.nbArcs && v.nbArcsLus == ours.Initial.size());
  check(v.constats.size() <= nbConstatsParGenre * nbGenresConstat);
  // The same findings where every word is read one by one, through a buffer
  // too small to hold an arc and the bytes around it.
  std::istringstream word_by_word(text);
  graphe_internal::token_source slow = graphe_internal::make_token_source(word_by_word, 6);
  check(check_text(graphe_internal::check_description(slow)) == check_text(v));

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
  check_passes(ours, enter, p);
  check_exact_costs(ours, enter);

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
