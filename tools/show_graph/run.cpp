#include "run.h"

#include <cstdint>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line.h"
#include "dot_drawing.h"
#include "file_error.h"
#include "findings.h"
#include "main.h"
#include "memory_need.h"
#include "paths.h"
#include "render.h"
#include "report.h"
#include "standard_input.h"
#include "start_vertex.h"

namespace {

// Above this many vertices the n x n matrices are neither readable nor cheap
// (two of 2000 x 2000 cells already take 32 MB); the best path costs are
// printed whatever the size.
constexpr int32_t kMaxMatrixVertices = 2000;

// Reads the file named `file`, standard input for "-", into `dj` and checks
// it in the same pass. The vertex count echo is held back in `echo`, so that
// a fault found before the output begins leaves standard output empty.
verification read_quietly(graphe& dj, const std::string& file, std::string& echo) {
  std::ostringstream held;
  std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
  verification v;
  try {
    v = file == kStandardInput ? lectureVerifiee(dj, standard_input()) : lectureVerifiee(dj, file);
  } catch (...) {
    std::cout.rdbuf(console);
    throw;
  }
  std::cout.rdbuf(console);
  echo = held.str();
  return v;
}

// The file as the line of the check's findings names it.
std::string checked_file(const std::string& file) {
  return file == kStandardInput ? "de l'entrée standard" : "du fichier " + quoted(file);
}

int cannot_read(const std::string& file) {
  if (file == kStandardInput) return fail("impossible de lire l'entrée standard");
  return fail("impossible de lire le fichier " + quoted(file) + " : " + why_unreadable(file));
}

// --verifier: the findings and their count, nothing else. A file that cannot
// be read is not checked: a fault like any other.
int check_only(const std::string& file) {
  graphe dj;
  std::string echo;
  const verification v = read_quietly(dj, file, echo);
  liberer(dj);
  if (!v.ouvert) return cannot_read(file);
  // Compilers name standard input so in their findings.
  print_findings(v, file == kStandardInput ? "<stdin>" : file);
  return v.nbErreurs > 0 ? kStatusFound : 0;
}

// Writes the drawings asked for, of the best paths `paths`; returns false if
// one of them was not made, each such fault said in one line.
bool draw(const command_line& cl, const graphe& dj, const parcours& paths) {
  if (dj.nbSommets > kMaxDrawnVertices) {
    report("dessin refusé : le graphe a " + std::to_string(dj.nbSommets) + " sommets, un dessin en montre " +
           std::to_string(kMaxDrawnVertices) + " au plus");
    return false;
  }
  if (const uint64_t arcs = drawn_arcs(dj); arcs > kMaxDrawnArcs) {
    report("dessin refusé : le graphe a " + std::to_string(arcs) + " arcs, un dessin en montre " +
           std::to_string(kMaxDrawnArcs) + " au plus");
    return false;
  }
  const std::string dot = dot_drawing(dj, paths);
  bool made = true;
  if (cl.dot) {
    if (const std::string why = write_whole_file(cl.dot_file, dot); !why.empty()) {
      report("impossible d'écrire le fichier " + quoted(cl.dot_file) + " : " + why);
      made = false;
    }
  }
  std::vector<picture> pictures;
  if (cl.svg) pictures.push_back(picture{"svg", cl.svg_file});
  if (cl.png) pictures.push_back(picture{"png", cl.png_file});
  if (pictures.empty()) return made;
  render(dot, pictures);
  for (const picture& p : pictures) {
    const std::string why = p.drawn ? write_whole_file(p.file, p.bytes) : "Graphviz n'a pas pu faire le dessin";
    if (!why.empty()) {
      report("impossible de dessiner dans le fichier " + quoted(p.file) + " : " + why);
      made = false;
    }
  }
  return made;
}

}  // namespace

int run_show_graph(const command_line& cl, graphe& dj) {
  if ((cl.svg || cl.png) && !can_render()) {
    return fail(
        "cette version de show_graph ne sait pas dessiner : --svg et --png demandent Graphviz (--dot reste possible)");
  }
  if (cl.check) return check_only(cl.file);
  const start_vertex start = read_start(cl.start_given ? cl.start : "0");
  if (!start.integer) return fail("sommet de départ invalide " + quoted(cl.start) + " (un entier est attendu)");

  std::string echo;
  const verification v = read_quietly(dj, cl.file, echo);
  if (!v.ouvert) return cannot_read(cl.file);
  // Without a start given, a graph without vertices still shows what it has.
  const bool inside = start.fits && start.value >= 0 && start.value < dj.nbSommets;
  if (cl.start_given && !inside) return fail(start_outside_message(start, dj.nbSommets));
  if (const std::string refusal = too_big_for_memory(dj, usable_memory()); !refusal.empty()) return fail(refusal);
  if (v.nbErreurs + v.nbAvertissements > 0) {
    report("vérification " + checked_file(cl.file) + " : " + findings_count(v) +
           " (show_graph --verifier pour les voir)");
  }

  std::cout << echo << std::flush;
  if (dj.nbSommets <= kMaxMatrixVertices) {
    matrice(dj);
    matriceAdj(dj);
    matriceVal(dj);
    printMatriceAdj(dj.matrixAdj, dj);
    printMatriceVal(dj.matrixVal, dj);
  } else {
    report("matrices non affichées (" + std::to_string(dj.nbSommets) + " sommets, plus de " +
           std::to_string(kMaxMatrixVertices) + ")");
  }
  const bool drawing = cl.dot || cl.svg || cl.png;
  if (!cl.paths && !drawing) {
    djikstra(dj, start.value);
    return 0;
  }
  // The paths and the drawing share one computation of the best paths.
  const parcours paths = meilleursChemins(dj, start.value);
  if (cl.paths) {
    print_costs_and_paths(paths);
  } else {
    print_costs(paths);
  }
  if (drawing && !draw(cl, dj, paths)) return kStatusFailed;
  return 0;
}
