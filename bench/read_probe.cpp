// read_probe FORMAT FILE: reads FILE as show_graph reads a file of FORMAT
// (description, csv, dimacs) in a fresh process, and prints the wall and
// CPU time of the reading and the peak resident memory, so that the readers
// of the other formats are measured against lectureVerifiee() on the same
// graph. The echo line of a description file is discarded.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "console_capture.h"
#include "files/dimacs.h"
#include "files/graph_format.h"
#include "files/road_csv.h"
#include "main.h"
#include "rusage.h"

int main(int argc, char** argv) {
  const std::optional<graph_format> format = argc == 3 ? format_named(argv[1]) : std::nullopt;
  if (!format) {
    std::cerr << "usage: read_probe description|csv|dimacs FILE\n";
    return 2;
  }
  const std::string file = argv[2];
  const double at_start = peak_resident_mib();
  graphe dj;
  bool read = false;
  uint64_t errors = 0;
  const auto wall = std::chrono::steady_clock::now();
  const std::clock_t cpu = std::clock();
  if (*format == graph_format::description) {
    console_buf sink(console_buf::keeps::counts);
    const cout_redirect quiet(&sink);
    const verification v = lectureVerifiee(dj, file);
    read = v.ouvert;
    errors = v.nbErreurs;
  } else {
    std::ifstream in(file, std::ios::binary);
    read = in.is_open();
    if (read) {
      const format_reading r = *format == graph_format::csv ? read_road_csv(in, dj) : read_dimacs_graph(in, dj);
      errors = r.findings.errors;
    }
  }
  const double cpu_s = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  const double wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  if (!read) {
    std::cerr << "read_probe: cannot read " << file << '\n';
    return 1;
  }
  std::printf(
      "%s: %.3f s wall, %.3f s CPU, peak resident memory %.1f MiB (%.1f at start); %d vertices, %zu arcs, "
      "%llu errors\n",
      argv[1], wall_s, cpu_s, peak_resident_mib(), at_start, dj.nbSommets, dj.Initial.size(),
      static_cast<unsigned long long>(errors));
  liberer(dj);
  return 0;
}
