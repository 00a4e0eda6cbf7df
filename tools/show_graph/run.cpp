#include "run.h"

#include <cstdint>
#include <iostream>
#include <new>
#include <optional>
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
#include "start_vertex.h"

namespace {

// Above this many vertices the n x n matrices are neither readable nor cheap
// (two of 2000 x 2000 cells already take 32 MB); the best path costs are
// printed whatever the size.
constexpr int32_t kMaxMatrixVertices = 2000;

// --verifier: the findings and their count, nothing else. A file that cannot
// be read is not checked: a fault like any other.
int check_only(const std::string& file) {
  const verification v = verifier(file);
  for (const constat& c : v.constats) {
    if (c.genre == genreConstat::ouverture) {
      return fail("impossible de lire le fichier " + quoted(file) + " : " + why_unreadable(file));
    }
  }
  print_findings(v, file);
  return v.nbErreurs > 0 ? kStatusFound : 0;
}

// Reads the file into `dj` with the vertex count echo held back in `echo`,
// so that a fault found before the output begins leaves standard output
// empty.
bool read_quietly(graphe& dj, const std::string& file, std::string& echo) {
  std::ostringstream held;
  std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
  bool read = false;
  try {
    read = lecture(dj, file);
  } catch (...) {
    std::cout.rdbuf(console);
    throw;
  }
  std::cout.rdbuf(console);
  echo = held.str();
  return read;
}

std::string gigabytes(uint64_t bytes) {
  constexpr uint64_t kGigabyte = 1'000'000'000;
  return std::to_string(bytes / kGigabyte + (bytes % kGigabyte != 0));
}

// Writes the drawings asked for, of the best paths from `start` (`paths` if
// they are already known); returns false if one of them was not made, each
// such fault said in one line.
bool draw(const command_line& cl, const graphe& dj, int32_t start, const std::optional<parcours>& paths) {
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
  const std::string dot = dot_drawing(dj, paths ? *paths : meilleursChemins(dj, start));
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
  if (!read_quietly(dj, cl.file, echo))
    return fail("impossible de lire le fichier " + quoted(cl.file) + " : " + why_unreadable(cl.file));
  // Without a start given, a graph without vertices still shows what it has.
  const bool inside = start.fits && start.value >= 0 && start.value < dj.nbSommets;
  if (cl.start_given && !inside) return fail(start_outside_message(start, dj.nbSommets));
  if (const uint64_t need = best_paths_bytes(dj); need > usable_memory()) {
    return fail("graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent " +
                gigabytes(need) + " Go (" + counted(static_cast<uint64_t>(dj.nbSommets), "sommet") + ", " +
                counted(dj.Initial.size(), "arc") + ")");
  }
  if (const verification v = verifier(cl.file); v.nbErreurs + v.nbAvertissements > 0) {
    report("vérification du fichier " + quoted(cl.file) + " : " + findings_count(v) +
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
  std::optional<parcours> paths;
  if (cl.paths) {
    paths = meilleursChemins(dj, start.value);
    print_costs_and_paths(*paths);
  } else {
    djikstra(dj, start.value);
  }
  if ((cl.dot || cl.svg || cl.png) && !draw(cl, dj, start.value, paths)) return kStatusFailed;
  return 0;
}
