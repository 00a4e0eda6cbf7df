/*
 * Checks the refusal of a graph too large for the memory at hand, and the estimate that goes with
 * it. memory_refusal() weighs a need against the room left and what the process already holds; it
 * returns an empty string when the run fits, or else a French sentence with the limit passed and
 * the peak of the whole run. run_memory_need() estimates that need from a graph's counts and a
 * plan. The helpers make up graphs, uses and rooms, so that sizes of many gigabytes are tested
 * without being allocated.
 */
#include "plan/memory_need.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "main.h"

namespace {

// Makes a graph that has its counts and arc arrays but is not meant to be solved: the arcs are all
// alike, and only their number matters to an estimate.
graphe counts(int32_t nbSommets, int32_t nbArcs, std::size_t arcs_read) {
  graphe dj;
  dj.nbSommets = nbSommets;
  dj.nbArcs = nbArcs;
  dj.Initial.assign(arcs_read, 0);
  dj.Val.assign(arcs_read, 1);
  dj.Term.assign(arcs_read, 0);
  return dj;
}

// What a process that holds `used` bytes, written, takes now.
memory_use holding(uint64_t used) {
  // address_peak is left at its default; the test of a higher peak sets it itself.
  memory_use u;
  u.address = used;
  u.data = used;
  u.resident = used;
  return u;
}

// The room of a process that may take `left` more under one limit, the
// others unknown.
enum class limited { address_space, data, group, machine };
memory_figures room(uint64_t left, limited by) {
  memory_figures f;
  switch (by) {
    case limited::address_space: f.address_space_left = left; break;
    case limited::data: f.data_left = left; break;
    case limited::group: f.group_left = left; break;
    case limited::machine: f.available = left; break;
  }
  return f;
}

struct RefusalCase {
  const char* name;
  // In order: the address space, the part that is written, and whether the figures are only a
  // lower bound.
  memory_need need;
  memory_figures room;
  memory_use now;
  int32_t vertices;
  uint64_t arcs;
  const char* refusal;
};

TEST(MemoryRefusal, NamesTheLimitPassedAndTheRunsPeak) {
  // A need equal to the room fits. The address space and data limits are held against the first
  // figure of the need, the group against the second. The size told is what is held plus the need,
  // rounded up: 57 + 120 million bytes give 177 Mo, and 1000000 + 400000001 give 402 Mo. A lower
  // bound adds "au moins".
  const RefusalCase kCases[] = {
      {"fits exactly", {100, 100, false}, room(100, limited::address_space), holding(50), 5, 7, ""},
      {"the process's address space",
       {120'000'000, 60'000'000, false},
       room(100'000'000, limited::address_space),
       holding(57'000'000),
       1000000,
       4000000,
       "graphe trop grand pour la limite d'espace d'adressage de ce processus : l'exécution demande 177 Mo "
       "(1000000 sommets, 4000000 arcs)"},
      {"its data",
       {2'000, 1'000, false},
       room(1'000, limited::data),
       holding(1'000'000),
       3,
       1,
       "graphe trop grand pour la limite de données de ce processus : l'exécution demande 2 Mo (3 sommets, 1 arc)"},
      {"its control group, against what it writes",
       {500, 400'000'001, false},
       room(400'000'000, limited::group),
       holding(1'000'000),
       1,
       0,
       "graphe trop grand pour la limite de mémoire de son groupe de contrôle : l'exécution demande 402 Mo (1 "
       "sommet, 0 arc)"},
      {"the address space alone does not bind what is written",
       {400'000'001, 10, false},
       room(400'000'000, limited::group),
       holding(1'000'000),
       1,
       0,
       ""},
      {"the machine, in gigabytes past 10",
       {27'917'287'424, 27'917'287'424, false},
       room(16'000'000'000, limited::machine),
       holding(3'000'000),
       2147483647,
       0,
       "graphe trop grand pour la mémoire disponible de cette machine : l'exécution demande 28 Go (2147483647 "
       "sommets, 0 arc)"},
      {"before the passes, a bound from below",
       {300'000'000, 300'000'000, true},
       room(200'000'000, limited::machine),
       holding(100'000'000),
       1000000,
       4000000,
       "graphe trop grand pour la mémoire disponible de cette machine : l'exécution demande au moins 400 Mo "
       "(1000000 sommets, 4000000 arcs)"},
  };
  for (const RefusalCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(memory_refusal(c.need, c.room, c.now, c.vertices, c.arcs), c.refusal);
  }
}

TEST(MemoryRefusal, TakesThePeakAlreadyReachedWhereItIsHigher) {
  memory_use now = holding(100'000'000);
  // The need of 20 million passes the room of 10 million, which causes the refusal. Held and
  // needed make 120 million, but the process has already reached 300 million, so 300 Mo is the
  // figure told.
  now.address_peak = 300'000'000;
  EXPECT_EQ(memory_refusal({20'000'000, 0, false}, room(10'000'000, limited::address_space), now, 1, 1),
            "graphe trop grand pour la limite d'espace d'adressage de ce processus : l'exécution demande 300 Mo (1 "
            "sommet, 1 arc)");
}

TEST(RunMemoryNeed, GrowsWithWhatThePlanComputesAndPrints) {
  const graphe dj = counts(100000, 400000, 400000);
  run_plan plan;
  // Two matrices of 100000 by 100000 int32_t would take 80 GB and hide what the other parts of the
  // plan add, so they are left out until the end.
  plan.matrices = false;
  const memory_need alone = run_memory_need(dj, plan);
  EXPECT_GE(alone.address, memoireMeilleursChemins(dj));
  EXPECT_LE(alone.resident, alone.address);
  EXPECT_FALSE(alone.at_least);

  plan.lines = cost_lines::paths;
  plan.model = true;
  EXPECT_GE(run_memory_need(dj, plan).address, alone.address);

  // The same plan is carried on from step to step. Once it needs the passes, the estimate is only
  // a bound from below, and at_least has to say so.
  plan.needs.passes = true;
  plan.passes = passes_form::list;
  const memory_need stepped = run_memory_need(dj, plan);
  EXPECT_TRUE(stepped.at_least);
  EXPECT_GT(stepped.address, alone.address);

  plan.matrices = true;
  // The matrices grow with the square of the vertices, so a smaller graph is enough: two of 2000
  // by 2000 take at least 32000000 bytes.
  const graphe small = counts(2000, 1, 1);
  EXPECT_GE(run_memory_need(small, plan).address, uint64_t{2} * 2000 * 2000 * sizeof(int32_t));
}

}  // namespace
