#include "main.h"
#include "matrix_rows.h"

void liberer(graphe& dj) {
  graphe_internal::delete_matrix(dj.matrixAdj);
  graphe_internal::delete_matrix(dj.matrixVal);
  delete[] dj.CC;
  dj = graphe{};
}
