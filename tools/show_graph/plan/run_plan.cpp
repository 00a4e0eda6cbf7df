#include "plan/run_plan.h"

#include <algorithm>
#include <limits>

#include "text/exact_cost_lines.h"
#include "text/passes_table.h"

uint64_t considered_arcs(const graphe& dj) {
  uint64_t count = 0;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) count += arcConsidere(dj, k);
  return count;
}

run_plan plan_run(const command_line& cl, const graphe& dj) {
  run_plan plan;
  const bool alone = passes_alone(cl.passes);
  plan.echo = !alone;
  plan.matrices = !alone && dj.nbSommets <= kMaxMatrixVertices;
  plan.matrices_skipped = !alone && !plan.matrices;
  plan.passes = cl.passes;
  if (plan.passes == passes_form::table && dj.nbSommets > kMaxTableVertices) plan.passes = passes_form::list;
  plan.draws = draws_files(cl) || cl.html;

  // With a negative value Dijkstra's costs may not be the best ones: the
  // exact ones are printed, or compared with them where that costs less than
  // the rest of the run.
  const bool negative = !cl.exact && has_negative_value(dj);
  const uint64_t arcs = considered_arcs(dj);
  plan.compare = negative && arcs <= kMaxComparedArcs;
  plan.unchecked = negative && !plan.compare;
  plan.needs.exact = cl.exact || plan.compare;
  plan.exact_budget = cl.exact ? std::numeric_limits<uint64_t>::max()
                               : kComparisonOffersPerArc * (static_cast<uint64_t>(std::max(dj.nbSommets, 0)) + arcs);
  plan.needs.passes = cl.passes != passes_form::none || cl.html;

  if (alone) {
    plan.lines = cost_lines::none;
  } else if (cl.exact) {
    plan.lines = cost_lines::exact;
  } else if (cl.paths) {
    plan.lines = cost_lines::paths;
  } else if (plan.needs.passes || plan.draws || plan.compare) {
    plan.lines = cost_lines::costs;
  } else {
    plan.lines = cost_lines::module;
  }
  plan.model = plan.lines != cost_lines::module;
  return plan;
}
