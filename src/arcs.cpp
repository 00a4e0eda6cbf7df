#include "arcs.h"

#include "main.h"

std::size_t nombreArcsLus(const graphe& dj) { return graphe_internal::arcs_read(dj); }

bool arcDansLeGraphe(const graphe& dj, std::size_t k) {
  return k < graphe_internal::arcs_read(dj) && graphe_internal::arc_in_graph(dj, k);
}

bool arcConsidere(const graphe& dj, std::size_t k) {
  return k < graphe_internal::arcs_considered(dj) && graphe_internal::arc_in_graph(dj, k);
}
