// wheel_graph N FILE: writes a description file of N vertices, each with
// three arcs (to the next vertex and two farther ones, values 1 to 9), for
// the tests that need a graph of some size: a few megabytes, written in a
// fraction of a second.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wheel_graph N FILE\n");
    return 2;
  }
  const long n = std::strtol(argv[1], nullptr, 10);
  if (n < 1 || n > 100'000'000) return 2;
  std::ofstream out(argv[2], std::ios::binary);
  out << "g " << n << "\nnb_arc " << 3 * n << "\ngraphe\n";
  for (long v = 0; v < n; ++v) {
    out << v << ' ' << v % 9 + 1 << ' ' << (v + 1) % n << '\n';
    out << v << " 5 " << (v * 7 + 3) % n << '\n';
    out << v << " 2 " << (v * 13 + 5) % n << '\n';
  }
  out << "FIN\n";
  return out.good() ? 0 : 1;
}
