// Reads the file named on the command line and prints the best path costs
// from vertex 0, through the installed header and library.
#include <graphe/main.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  graphe dj;
  if (!lecture(dj, argv[1])) return 1;
  const bool ok = djikstra(dj, 0);
  liberer(dj);
  return ok ? 0 : 1;
}
