// peak_memory FILE START: the peak resident memory of reading FILE with
// lecture() and then running djikstra() from START, in a fresh process so
// that nothing else has grown the figure. The console lines are discarded:
// they do not stay in memory either way.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "console_capture.h"
#include "main.h"
#include "rusage.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: peak_memory FILE START\n";
    return 2;
  }
  const auto start = static_cast<int32_t>(std::strtol(argv[2], nullptr, 10));
  const double at_start = peak_resident_mib();

  console_buf sink(console_buf::keeps::counts);
  graphe dj;
  bool read = false;
  double after_lecture = 0;
  {
    const cout_redirect quiet(&sink);
    read = lecture(dj, argv[1]);
    after_lecture = peak_resident_mib();
    if (read) djikstra(dj, start);
  }
  const double after_djikstra = peak_resident_mib();
  if (!read) {
    std::cerr << "peak_memory: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::printf("peak resident memory: %.1f MiB (%.1f MiB at start, %.1f MiB after lecture; %d vertices, %zu arcs)\n",
              after_djikstra, at_start, after_lecture, dj.nbSommets, dj.Initial.size());
  liberer(dj);
  return 0;
}
