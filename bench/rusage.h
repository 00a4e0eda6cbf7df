// Process figures from getrusage(): minor page faults, to show how much of a
// measurement is the kernel handing out fresh pages, and the peak resident
// size. Both read 0 where getrusage() is not available.
#pragma once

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

// In MiB. Linux reports ru_maxrss in KiB (macOS would report bytes).
inline double peak_resident_mib() {
#ifdef GRAPHE_BENCH_HAVE_RUSAGE
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
  return 0;
}
