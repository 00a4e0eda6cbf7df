// Whether the memory a run can have holds what the run will take: weighed
// once the graph is read and before the first line, from the plan and the
// sizes of what each step makes, and weighed again, with the passes' own
// counts, once they are computed and still before the first line.
#pragma once

#include <cstdint>
#include <string>

#include "main.h"
#include "model/run_model.h"
#include "plan/memory_available.h"
#include "plan/run_plan.h"

// What a run takes beyond what it holds when it is weighed, at its peak.
struct memory_need {
  uint64_t address = 0;   // the address space it maps, written or not (ulimit -v, ulimit -d)
  uint64_t resident = 0;  // the memory it writes, which the machine and a control group must give
  bool at_least = false;  // a bound from below: the passes are not computed yet
};

// The counts of the passes that a run's memory depends on.
struct pass_counts {
  uint64_t passes = 0;  // the passes after pass 0
  uint64_t falls = 0;   // the costs that fell, in all the passes
};

// The counts of the passes of `m`, computed.
pass_counts pass_counts_of(const run_model& m);

// run_memory_need()
//
// What the run of `plan` on `dj` takes from the time it is weighed to its
// end, at its peak: the best paths of the module or the model of the run
// (the passes where asked for, and the exact costs), the matrices, the
// lines of the passes in their form, the paths' lines, and the drawings and
// the page. Each step's arrays are counted from the sizes of their records;
// the arrays of a step that are released before the next one begins do not
// add to it. Where `model` is given, it is made already, with its names:
// only what comes after it is counted, from the counts of its passes and
// the length of its longest path. Before it, the passes are counted as none
// (`at_least`), and a path as one vertex.
memory_need run_memory_need(const graphe& dj, const run_plan& plan, const run_model* model = nullptr);

// memory_refusal()
//
// The line that refuses a run that needs `need` where `room` is what the
// process may still take and `now` what it takes, empty when it fits: "graphe trop grand pour la
// limite d'espace d'adressage de ce processus : l'exécution demande 177 Mo
// (1000000 sommets, 4000000 arcs)". It names the limit that the need
// passes: the process's address space limit or data limit (against the
// address space the run maps), its control group's limit or the memory
// that the machine has available (against the memory it writes), or, past
// half the address space, the address space itself. The figure is the
// run's peak of that kind: what the process holds now, or has held at its
// peak, and the need; in megabytes (10^6 bytes, rounded up) below 10 Go,
// in gigabytes above, "au moins" before it where `need` is a bound from
// below. `vertices` and `arcs` are the graph's counts as read.
std::string memory_refusal(const memory_need& need, const memory_figures& room, const memory_use& now, int32_t vertices,
                           uint64_t arcs);

// The line that refuses the run of `plan` on `dj` for the memory the
// process may have now (current_memory_figures(), current_memory_use()),
// empty when it fits:
// before the model, the passes' falls counted as none; after it
// (`model` given), with the counts of its passes.
std::string too_big_for_memory(const graphe& dj, const run_plan& plan, const run_model* model = nullptr);
