#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "arcs.h"
#include "console.h"
#include "cost_heap.h"
#include "main.h"
#include "out_arcs.h"
#include "passes.h"
#include "radix_heap.h"

namespace {

using graphe_internal::append_decimal;
using graphe_internal::append_text;
using graphe_internal::cost_entry;
using graphe_internal::cost_only;
using graphe_internal::kChunkEntries;
using graphe_internal::kMaxDecimal;
using graphe_internal::no_record;
using graphe_internal::out_arc;
using graphe_internal::predecessors;
using graphe_internal::print_line;
using graphe_internal::settle_best_paths;
using graphe_internal::vertex_count;

constexpr std::string_view kLabel = " Meilleurs chemin : ";
// The longest line printMeilleurChemin() writes.
constexpr std::size_t kMaxLine = kLabel.size() + kMaxDecimal + 3 + kMaxDecimal + 1;

// Writes at `out` the line of vertex `v` of cost `cout`, which must have
// room for kMaxLine bytes before `end`, and returns the end of what was
// written.
char* append_cost_line(char* out, char* end, int32_t v, int64_t cout) {
  out = append_text(out, end, kLabel);
  out = append_decimal(out, end, v);
  out = append_text(out, end, " = ");
  out = append_decimal(out, end, cout);
  return append_text(out, end, "\n");
}

void print_costs(const std::vector<cost_only>& chemin) {
  for (std::size_t j = 0; j < chemin.size(); ++j) printMeilleurChemin(static_cast<int32_t>(j), chemin[j].cout);
}

// The bytes of a block of write_costs().
constexpr std::size_t kBlock = std::size_t{1} << 16;

// The lines of print_costs() written to `out` in blocks, each one write,
// made in `block`, of kBlock bytes.
void write_costs(const std::vector<cost_only>& chemin, char* block, std::ostream& out) {
  char* const begin = block;
  char* const end = begin + kBlock;
  char* at = begin;
  for (std::size_t j = 0; j < chemin.size(); ++j) {
    if (static_cast<std::size_t>(end - at) < kMaxLine) {
      out.write(begin, at - begin);
      at = begin;
    }
    at = append_cost_line(at, end, static_cast<int32_t>(j), chemin[j].cout);
  }
  if (at != begin) out.write(begin, at - begin);
}

// djikstra()'s passes, their flags put in the record; the costs in `chemin`.
bool settle_into_record(graphe& dj, std::size_t n, int32_t enter, std::vector<cost_only>& chemin) {
  // The new flags replace the old ones only once nothing more can throw, so
  // that an allocation that fails leaves the record as it was.
  std::unique_ptr<bool[]> CC(new bool[n]());
  no_record none;
  const bool starts = n == 0 || settle_best_paths(dj, n, enter, chemin, CC.get(), predecessors::unused, none);
  delete[] dj.CC;
  dj.CC = CC.release();
  return starts;
}

}  // namespace

parcours meilleursChemins(const graphe& dj, int32_t enter) {
  no_record none;
  return graphe_internal::best_paths(dj, enter, none);
}

bool djikstra(graphe& dj, int32_t enter) {
  const std::size_t n = vertex_count(dj);
  // The predecessors are neither printed nor kept.
  std::vector<cost_only> chemin(n, cost_only{-1});
  const bool starts = settle_into_record(dj, n, enter, chemin);
  print_costs(chemin);
  return starts;
}

bool djikstraSur(graphe& dj, int32_t enter, std::ostream& out) {
  const std::size_t n = vertex_count(dj);
  std::vector<cost_only> chemin(n, cost_only{-1});
  const std::unique_ptr<char[]> block(new char[kBlock]);
  const bool starts = settle_into_record(dj, n, enter, chemin);
  write_costs(chemin, block.get(), out);
  return starts;
}

void printMeilleurChemin(int32_t v, int64_t cout) {
  char line[kMaxLine];
  const char* const end = append_cost_line(line, line + sizeof line, v, cout);
  print_line(std::string_view(line, static_cast<std::size_t>(end - line)));
}

uint64_t memoireMeilleursChemins(const graphe& dj) {
  // Per vertex: its way, its flag (and the flag meilleursChemins returns, a
  // bit of a byte) and its offset among the grouped arcs; per arc considered:
  // its grouped copy and the heap entry it may push, the room the heap
  // reserves once; and the chunks that the radix heap's buckets may hold
  // beyond its entries, one not full per bucket and one being emptied.
  constexpr uint64_t kPerVertex = sizeof(way) + 2 * sizeof(bool) + sizeof(uint32_t);
  constexpr uint64_t kPerArc = sizeof(out_arc) + sizeof(cost_entry);
  constexpr uint64_t kHeapChunks = uint64_t{graphe_internal::chunks_for(0)} * kChunkEntries * sizeof(cost_entry);
  const uint64_t vertices = vertex_count(dj);
  if (vertices == 0) return 0;
  return vertices * kPerVertex + graphe_internal::arcs_considered(dj) * kPerArc + kHeapChunks;
}
