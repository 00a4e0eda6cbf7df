#include "plan/memory_need.h"

#include <cstddef>
#include <limits>

#include "model/wording.h"
#include "plan/memory_available.h"

std::string too_big_for_memory(const graphe& dj, uint64_t usable) {
  const uint64_t need = memoireMeilleursChemins(dj);
  if (need <= usable) return "";
  constexpr uint64_t kGigabyte = 1'000'000'000;
  const uint64_t gigabytes = need / kGigabyte + (need % kGigabyte != 0);
  return "graphe trop grand pour la mémoire de cette machine : ses meilleurs chemins demandent " +
         std::to_string(gigabytes) + " Go (" + counted(static_cast<uint64_t>(dj.nbSommets), "sommet") + ", " +
         counted(dj.Initial.size(), "arc") + ")";
}

uint64_t usable_memory() { return usable_of(current_memory_figures(), std::numeric_limits<std::size_t>::max() / 2); }
