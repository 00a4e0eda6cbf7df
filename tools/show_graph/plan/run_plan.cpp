#include "plan/run_plan.h"

#include <algorithm>
#include <limits>

#include "console/terminal.h"
#include "drawing/render.h"
#include "files/output_guard.h"
#include "model/wording.h"
#include "plan/combinations.h"
#include "plan/limits.h"
#include "plan/memory_need.h"
#include "text/exact_cost_lines.h"

namespace {

// The name of the form `form` in the refusal of a table too big.
const char* form_title(passes_form form) {
  switch (form) {
    case passes_form::markdown: return "Markdown";
    case passes_form::latex: return "LaTeX";
    case passes_form::csv:
    case passes_form::table:
    case passes_form::list:
    case passes_form::none: break;
  }
  return "CSV";
}

// The line that refuses what `plan` asks of the graph `dj` read for its
// size; empty if nothing is.
std::string size_refusal(const run_plan& plan, const graphe& dj) {
  // Without a start given, a graph without vertices still shows what it has.
  const bool inside = plan.start.fits && plan.start.value >= 0 && plan.start.value < dj.nbSommets;
  if (plan.start_given && !inside) return start_outside_message(plan.start, dj.nbSommets);
  if (plan.page == page_kind::exercise && dj.nbSommets > kMaxExerciseVertices) {
    return "exercice refusé : le graphe a " + std::to_string(dj.nbSommets) + " sommets, un exercice en a " +
           std::to_string(kMaxExerciseVertices) + " au plus (--html seul en montre les étapes)";
  }
  if (plan.rounds && (dj.nbSommets > kMaxRoundsVertices || considered_arcs(dj) > kMaxRoundsArcs)) {
    return "étapes de Bellman-Ford refusées : le graphe a " + counted(static_cast<uint64_t>(dj.nbSommets), "sommet") +
           " et " + counted(considered_arcs(dj), "arc") + ", les tours en montrent " +
           std::to_string(kMaxRoundsVertices) + " et " + std::to_string(kMaxRoundsArcs) +
           " au plus (--bellman-ford seul donne les coûts exacts)";
  }
  if (passes_alone(plan.passes) && static_cast<std::size_t>(std::max(dj.nbSommets, 0)) > kMaxCsvVertices) {
    return std::string("étapes en ") + form_title(plan.passes) + " refusées : le graphe a " +
           std::to_string(dj.nbSommets) + " sommets, un tableau en montre " + std::to_string(kMaxCsvVertices) +
           " au plus (--etapes=liste les montre toutes)";
  }
  return "";
}

}  // namespace

bool writes_files(const run_outputs& out) { return out.dot || out.svg || out.png || out.page; }

uint64_t considered_arcs(const graphe& dj) {
  uint64_t count = 0;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) count += arcConsidere(dj, k);
  return count;
}

std::string plan_command_line(const command_line& cl, run_plan& plan) {
  if (std::string fault = combination_fault(cl); !fault.empty()) return fault;
  if ((cl.svg || cl.png) && !can_render()) {
    return "cette version de show_graph ne sait pas dessiner : --svg et --png demandent Graphviz (--dot reste "
           "possible)";
  }
  // Before anything is read or written: no output over the input, nor over a file of another kind.
  if (std::string refusal = output_refusal(outputs_of(cl), cl.file); !refusal.empty()) return refusal;
  plan.file = cl.file;
  plan.format = format_of(cl);
  plan.places = cl.places;
  plan.check_only = cl.check;
  plan.both_ways = cl.both_ways;
  if (plan.check_only) return "";
  plan.start_given = cl.start.has_value();
  plan.start = read_start(cl.start.value_or("0"));
  if (!plan.start.integer) return "sommet de départ invalide " + quoted(*cl.start) + " (un entier est attendu)";
  plan.names = cl.names;
  plan.letters = cl.letters;
  plan.paths = cl.paths;
  plan.exact = cl.exact;
  plan.outputs = run_outputs{cl.dot, cl.svg, cl.png, cl.html};
  plan.exported = cl.exported;
  plan.tree = cl.tree;
  plan.page = cl.exercise ? page_kind::exercise : page_kind::demonstration;
  plan.passes = cl.passes;
  plan.rounds = cl.exact && cl.passes != passes_form::none;
  plan.target = cl.target;
  return "";
}

std::string plan_graph(run_plan& plan, const graphe& dj) {
  if (std::string refusal = size_refusal(plan, dj); !refusal.empty()) return refusal;
  const bool alone = passes_alone(plan.passes) || plan.target.has_value();
  plan.echo = !alone;
  plan.matrices = !alone && dj.nbSommets <= kMaxMatrixVertices;
  if (!alone && !plan.matrices) {
    plan.matrices_note = "matrices non affichées (" + std::to_string(dj.nbSommets) + " sommets, plus de " +
                         std::to_string(kMaxMatrixVertices) + ")";
  }
  const bool table = dj.nbSommets <= kMaxTableVertices;
  const bool asked_passes = plan.passes != passes_form::none;
  if (plan.passes == passes_form::table && !table) plan.passes = passes_form::list;
  // The table is cut at the terminal's width where it goes to one.
  if (plan.passes == passes_form::table && output_is_terminal()) plan.table_width = output_width();
  plan.layout = table ? page_layout::table : page_layout::list;
  plan.name_ties = dj.nbSommets <= kMaxTiedVertices;
  const bool draws = writes_files(plan.outputs);

  // With a negative value Dijkstra's costs may not be the best ones: the
  // exact ones are printed, or compared with them where that costs less than
  // the rest of the run.
  const bool negative = !plan.exact && has_negative_value(dj);
  const uint64_t arcs = considered_arcs(dj);
  plan.compare = negative && arcs <= kMaxComparedArcs && !plan.target.has_value();
  if (negative && plan.target) {
    plan.unchecked_note = target_unchecked();
  } else if (negative && !plan.compare) {
    plan.unchecked_note = dijkstra_unchecked(kMaxComparedArcs);
  }
  plan.needs.exact = plan.exact || plan.compare;
  plan.exact_budget = plan.exact ? std::numeric_limits<uint64_t>::max()
                                 : kComparisonOffersPerArc * (static_cast<uint64_t>(std::max(dj.nbSommets, 0)) + arcs);
  plan.needs.passes = (asked_passes && !plan.rounds) || plan.outputs.page.has_value();

  if (plan.target) {
    plan.lines = cost_lines::target;
  } else if (alone) {
    plan.lines = cost_lines::none;
  } else if (plan.exact) {
    plan.lines = plan.paths ? cost_lines::exact_paths : cost_lines::exact;
  } else if (plan.paths) {
    plan.lines = cost_lines::paths;
  } else if (plan.needs.passes || draws || plan.compare) {
    plan.lines = cost_lines::costs;
  } else {
    plan.lines = cost_lines::module;
  }
  plan.model = plan.lines != cost_lines::module && plan.lines != cost_lines::target;
  // Last, once the plan says what the run computes and prints.
  return too_big_for_memory(dj, plan);
}
