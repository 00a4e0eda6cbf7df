#include "text/passes_grid.h"

#include "model/pass_ties.h"
#include "model/vertex_phrases.h"

namespace {

// Vertex `v` inside a cell: as its column's heading names it where that is
// short (its number, or its letter), by the number the heading gives beside
// its name otherwise.
std::string in_cell(const run_model& m, int32_t v) {
  return v >= 0 && stands_for_number(m, static_cast<std::size_t>(v)) ? vertex_label(m, v) : std::to_string(v);
}

// The cost and predecessor of `w`, the start's cost alone: before any fall
// the start is its own predecessor, through no arc.
std::string cost_and_prec(const run_model& m, const vertex_view& w, std::size_t v) {
  std::string cost = cost_text(w.cost, true);
  if (w.prec == static_cast<int32_t>(v) && w.tree_arc == kNoTreeArc) return cost;
  return cost + " (" + in_cell(m, w.prec) + ")";
}

grid_cell vertex_cell(const run_model& m, const pass_view& view, std::size_t v) {
  const vertex_view& w = view.vertices[v];
  if (w.state == vertex_state::inconnu) return grid_cell{kNoCostText, false, cell_mark::none};
  if (static_cast<int32_t>(v) == view.chosen) {
    return grid_cell{cost_and_prec(m, w, v) + kChosenMark, true, cell_mark::chosen};
  }
  if (!is_settled(w.state)) return grid_cell{cost_and_prec(m, w, v), false, cell_mark::none};
  // Settled in an earlier pass: blank, unless its cost falls in this one.
  if (w.fell) return grid_cell{cost_and_prec(m, w, v) + kLoweredMark, true, cell_mark::lowered};
  return grid_cell{"", true, cell_mark::blank};
}

const char* const kRuleLine = "à coût égal, le sommet de plus petit numéro est choisi d'abord";
const char* const kTiesLine = "2 (ou 3) : 2 est choisi, 3 coûte autant";

// The vertex chosen in the pass `view`, with its ties.
std::string chosen_cell(const run_model& m, const pass_view& view) {
  const pass_ties ties = tied_choices(view);
  std::vector<std::string> others;
  for (const int32_t v : ties.others) others.push_back(in_cell(m, v));
  return with_ties(chosen_text(m, view.chosen), others, ties.more);
}
const char* const kLoweredLine = "↓ : sommet fixé dont le coût baisse encore, trop tard : il n'est plus développé";
const char* const kMinusOneLine = "-1 : coût -1, que la méthode prend pour aucun coût : ce sommet n'est pas choisi";

}  // namespace

std::string cost_text(int64_t cost, bool known) { return known ? std::to_string(cost) : kNoCostText; }

std::string chosen_text(int32_t v) { return v < 0 ? "aucun" : std::to_string(v); }

std::string chosen_text(const run_model& m, int32_t v) { return v < 0 ? "aucun" : vertex_label(m, v); }

std::string with_ties(const std::string& chosen, const std::vector<std::string>& others, uint64_t more) {
  if (others.empty()) return chosen;
  std::string text = chosen + " (ou ";
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (i > 0) text += i + 1 == others.size() && more == 0 ? " ou " : ", ";
    text += others[i];
  }
  if (more > 0) text += " et " + std::to_string(more) + (more > 1 ? " autres" : " autre");
  return text + ")";
}

std::vector<std::string> grid_heading(const run_model& m) {
  std::vector<std::string> heading{"étape", "développé"};
  for (std::size_t v = 0; v < m.paths.chemin.size(); ++v) heading.push_back(vertex_label(m, v));
  heading.emplace_back("choisi");
  return heading;
}

std::vector<grid_cell> grid_row(const run_model& m, const pass_view& view) {
  std::vector<grid_cell> row;
  row.reserve(view.vertices.size() + kGridColumnsBefore + kGridColumnsAfter);
  row.push_back(grid_cell{std::to_string(view.pass)});
  row.push_back(grid_cell{view.pass == 0 ? "" : vertex_label(m, view.expanded)});
  for (std::size_t v = 0; v < view.vertices.size(); ++v) row.push_back(vertex_cell(m, view, v));
  row.push_back(grid_cell{chosen_cell(m, view)});
  return row;
}

passes_grid grid_of_passes(const run_model& m) {
  passes_grid grid;
  pass_view view = first_pass(m);
  if (!m.stepped || m.passes.empty() || view.vertices.empty()) return grid;
  grid.heading = grid_heading(m);
  // With names or letters, the legend reads a cell that comes from the
  // start, so that what it gives between brackets is matched to a column;
  // its cost is no cell's, which an exercise's sheet would give away.
  if (vertex_label(m, m.start) != std::to_string(m.start)) {
    grid.example = "5 (" + in_cell(m, m.start) + ") : coût 5, venu " + vertex_phrase(m, m.start, french_link::de);
  }
  do {
    grid.rows.push_back(grid_row(m, view));
    grid.ties = grid.ties || grid.rows.back().back().text != chosen_text(m, view.chosen);
    for (std::size_t v = 0; v < view.vertices.size(); ++v) {
      const vertex_view& w = view.vertices[v];
      const grid_cell& cell = grid.rows.back()[kGridColumnsBefore + v];
      grid.no_cost = grid.no_cost || w.state == vertex_state::inconnu;
      grid.lowered = grid.lowered || cell.mark == cell_mark::lowered;
      grid.minus_one =
          grid.minus_one || (w.state != vertex_state::inconnu && cell.mark != cell_mark::blank && w.cost == -1);
    }
  } while (next_pass(m, view));
  return grid;
}

std::vector<std::string> grid_legend(const passes_grid& grid) {
  std::vector<std::string> lines;
  if (grid.rows.empty()) return lines;
  lines.emplace_back(std::string(grid.no_cost ? "∞ : pas encore de coût ; " : "") +
                     (grid.example.empty() ? std::string("5 (2) : coût 5, venu du sommet 2") : grid.example));
  lines.emplace_back("* : sommet choisi à cette étape, son coût est fixé ; case vide : fixé plus haut");
  if (grid.lowered) lines.emplace_back(kLoweredLine);
  if (grid.minus_one) lines.emplace_back(kMinusOneLine);
  lines.emplace_back(kRuleLine);
  if (grid.ties) lines.emplace_back(kTiesLine);
  return lines;
}

std::vector<std::string> list_legend(bool lowered, bool minus_one, bool ties) {
  std::vector<std::string> lines{"∞ : pas encore de coût"};
  if (lowered) lines.emplace_back(kLoweredLine);
  if (minus_one) lines.emplace_back(kMinusOneLine);
  lines.emplace_back(kRuleLine);
  if (ties) lines.emplace_back(kTiesLine);
  return lines;
}
