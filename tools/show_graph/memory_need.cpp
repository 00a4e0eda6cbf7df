#include "memory_need.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "report.h"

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

std::string too_big_for_memory(const graphe& dj, uint64_t usable) {
  const uint64_t need = memoireMeilleursChemins(dj);
  if (need <= usable) return "";
  constexpr uint64_t kGigabyte = 1'000'000'000;
  const uint64_t gigabytes = need / kGigabyte + (need % kGigabyte != 0);
  return "graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent " +
         std::to_string(gigabytes) + " Go (" + counted(static_cast<uint64_t>(dj.nbSommets), "sommet") + ", " +
         counted(dj.Initial.size(), "arc") + ")";
}

uint64_t usable_memory() { return std::min<uint64_t>(physical_memory(), std::numeric_limits<std::size_t>::max() / 2); }
