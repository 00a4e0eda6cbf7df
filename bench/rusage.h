// Process figures: minor page faults, to show how much of a measurement is
// the kernel handing out fresh pages, and the peak resident size. Both read 0
// where the system tells neither.
#pragma once

#include <fstream>
#include <string>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define GRAPHE_BENCH_HAVE_RUSAGE 1
#endif

inline double minor_page_faults() {
#ifdef GRAPHE_BENCH_HAVE_RUSAGE
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<double>(usage.ru_minflt);
#endif
  return 0;
}

// In MiB. Linux's VmHWM is this program's own peak: getrusage()'s ru_maxrss
// keeps across exec the size of the parent that started it, so that a probe
// started by a large process would see the parent's peak. Elsewhere
// ru_maxrss, in KiB on Linux (macOS would report bytes).
inline double peak_resident_mib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "VmHWM:") == 0) return std::stod(line.substr(6)) / 1024.0;  // "VmHWM:   1234 kB"
  }
#ifdef GRAPHE_BENCH_HAVE_RUSAGE
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
  return 0;
}
