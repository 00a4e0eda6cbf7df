/*
 * Turns the recorded rounds of a run into table cells, either as a whole grid or as CSV records.
 * Both outputs start from row_of() at round 0 and let next_row() move that one row forward in
 * place, so each row must be rendered before the next step. They share the heading and row
 * builders, which keeps their columns the same, and the legend and cycle line are built separately
 * from the same rounds.
 */
#include "text/rounds_grid.h"

#include "text/passes_csv.h"

namespace {

const char* const kRoundLine = "tour k : le meilleur coût par au plus k arcs, calculé du tour k - 1 seul";
const char* const kFallLine = "↓ : coût qui baisse à ce tour";

// The cell of vertex `v` in `row`.
grid_cell round_cell(const cost_rounds& r, const round_row& row, std::size_t v) {
  // A negative predecessor is what marks a vertex without a cost, so the cost stored beside it is
  // not read.
  if (row.prec[v] < 0) return grid_cell{kNoCostText, false, cell_mark::none};
  std::string text = std::to_string(row.cost[v]);
  // The start shows its cost alone only while it is its own predecessor. If a cycle lowers it
  // through vertex 2, the cell names 2 like any other.
  const bool own = static_cast<int32_t>(v) == r.start && row.prec[v] == r.start;
  if (!own) text += " (" + std::to_string(row.prec[v]) + ")";
  if (row.fell[v]) return grid_cell{text + kLoweredMark, false, cell_mark::lowered};
  return grid_cell{text, false, cell_mark::none};
}

// The vertices whose cost fell in `row`.
std::string falls_text(const round_row& row) {
  // Round 0 has no round before it to fall from, so its cell stays empty rather than saying
  // "aucun".
  if (row.round == 0) return "";
  std::string text;
  for (std::size_t v = 0; v < row.fell.size(); ++v) {
    if (!row.fell[v]) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(v);
  }
  return text.empty() ? "aucun" : text;
}

}  // namespace

std::vector<std::string> rounds_heading(const run_model& m) {
  std::vector<std::string> heading{"tour", "baissent"};
  // Testing m.rounds in the condition leaves just the two fixed titles when there are no rounds.
  for (std::size_t v = 0; m.rounds && v < m.rounds->vertices; ++v) heading.push_back(vertex_label(m, v));
  return heading;
}

std::vector<grid_cell> rounds_row(const cost_rounds& r, const round_row& row) {
  std::vector<grid_cell> cells{grid_cell{std::to_string(row.round)}, grid_cell{falls_text(row)}};
  cells.reserve(r.vertices + 2);
  for (std::size_t v = 0; v < r.vertices; ++v) cells.push_back(round_cell(r, row, v));
  return cells;
}

passes_grid grid_of_rounds(const run_model& m) {
  passes_grid grid;
  if (!m.rounds || m.rounds->rounds.empty()) return grid;
  const cost_rounds& r = *m.rounds;
  grid.heading = rounds_heading(m);
  round_row row = row_of(r, 0);
  do {
    grid.rows.push_back(rounds_row(r, row));
    // One cell without a cost in any row is enough to set no_cost for the whole grid.
    for (std::size_t v = 0; v < r.vertices; ++v) grid.no_cost = grid.no_cost || row.prec[v] < 0;
  } while (next_row(r, row));
  return grid;
}

std::vector<std::string> rounds_legend(const run_model& m) {
  std::vector<std::string> lines;
  if (!m.rounds || m.rounds->rounds.empty()) return lines;
  const cost_rounds& r = *m.rounds;
  // Row 0 has every vertex but the start without a cost.
  const bool no_cost = r.vertices > 1;
  // rounds_list() skips lines of this legend by position, so their order matters there.
  lines.emplace_back(std::string(no_cost ? "∞ : pas encore de coût ; " : "") + "5 (2) : coût 5, venu du sommet 2");
  lines.emplace_back(kRoundLine);
  lines.emplace_back(kFallLine);
  // Round 0 is not stored in r.rounds, so its size is the number of the last round: 4 entries
  // compare round 4 with round 3. The early return for no rounds keeps the subtraction from
  // wrapping.
  const std::string last = std::to_string(r.rounds.size());
  const std::string before = std::to_string(r.rounds.size() - 1);
  if (r.settled) {
    lines.push_back("tour " + last + " égal au tour " + before + " : ces coûts sont les meilleurs");
  } else {
    lines.push_back("tour " + last + " différent du tour " + before +
                    " : un cycle négatif fait baisser les coûts sans fin");
    lines.push_back(rounds_cycle_line(m));
  }
  return lines;
}

std::string rounds_cycle_line(const run_model& m) {
  if (!m.rounds || m.rounds->cycle.empty()) return "";
  std::string text = "cycle négatif : ";
  for (const int32_t v : m.rounds->cycle) text += vertex_label(m, v) + " -> ";
  // The first vertex is repeated to close the cycle: 1, 2 is written 1 -> 2 -> 1.
  return text + vertex_label(m, m.rounds->cycle.front()) + ", de valeur " + std::to_string(m.rounds->cycle_value);
}

std::vector<std::string> rounds_csv(const run_model& m) {
  std::vector<std::string> lines;
  if (!m.rounds || m.rounds->rounds.empty()) return lines;
  const auto record = [&lines](const auto& fields, const auto& text_of) {
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) line += (c > 0 ? "," : "") + csv_field(text_of(fields[c]));
    lines.push_back(line + kCsvRecordEnd);
  };
  record(rounds_heading(m), [](const std::string& text) { return text; });
  round_row row = row_of(*m.rounds, 0);
  do {
    record(rounds_row(*m.rounds, row), [](const grid_cell& cell) { return cell.text; });
  } while (next_row(*m.rounds, row));
  return lines;
}
