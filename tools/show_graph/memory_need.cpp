#include "memory_need.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr uint64_t kBytesPerVertex = 24;
constexpr uint64_t kBytesPerArc = 24;

uint64_t physical_memory() {
#if defined(_WIN32)
  MEMORYSTATUSEX status;
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : std::numeric_limits<uint64_t>::max();
#else
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page_size <= 0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
#endif
}

}  // namespace

uint64_t best_paths_bytes(const graphe& dj) {
  const uint64_t vertices = dj.nbSommets > 0 ? static_cast<uint64_t>(dj.nbSommets) : 0;
  const uint64_t declared = dj.nbArcs > 0 ? static_cast<uint64_t>(dj.nbArcs) : 0;
  const uint64_t arcs = std::min<uint64_t>(declared, dj.Initial.size());
  return vertices * kBytesPerVertex + arcs * kBytesPerArc;
}

uint64_t usable_memory() { return std::min<uint64_t>(physical_memory(), std::numeric_limits<std::size_t>::max() / 2); }
