#include "text/passes_table.h"

#include <algorithm>
#include <cstdint>

#include "text/passes_grid.h"
#include "text/shown_width.h"

namespace {

// A table of a cut: the columns after the pass and the vertex expanded,
// from `first` to before `last`, counted among the vertices' and the chosen one's.
struct cut_table {
  std::size_t first = 0;
  std::size_t last = 0;
};

// The tables that a cut at `width` makes of the columns `cut` of `fixed`
// columns' width before them each, every column with its separator:
// as many as fit in each, in order, a column too wide for any table alone in
// one. The last two stay together where they fit together, so that the
// vertex chosen ends the table of the last vertex whenever a table can hold
// both; otherwise the vertex chosen stands in a table of its own.
std::vector<cut_table> cut_at(const std::vector<std::size_t>& cut, std::size_t fixed, std::size_t width) {
  std::vector<cut_table> tables;
  const std::size_t count = cut.size();
  const bool last_two_together = count >= 2 && fixed + cut[count - 2] + cut[count - 1] <= width;
  std::size_t first = 0;
  while (first < count) {
    std::size_t used = fixed;
    std::size_t last = first;
    while (last < count) {
      const bool pair = last_two_together && last + 2 == count;
      const std::size_t more = cut[last] + (pair ? cut[last + 1] : 0);
      if (last > first && used + more > width) break;
      used += more;
      last += pair ? 2 : 1;
    }
    tables.push_back(cut_table{first, last});
    first = last;
  }
  return tables;
}

}  // namespace

std::vector<std::string> passes_table(const run_model& m, std::size_t width) {
  const passes_grid grid = grid_of_passes(m);
  return grid_table(grid, grid_legend(grid), width);
}

std::vector<std::string> grid_table(const passes_grid& grid, const std::vector<std::string>& legend,
                                    std::size_t width) {
  std::vector<std::string> lines;
  if (grid.rows.empty()) return lines;

  // The width of each column, by the columns it takes on a terminal.
  std::vector<std::size_t> column(grid.heading.size());
  for (std::size_t c = 0; c < column.size(); ++c) {
    column[c] = shown_width(grid.heading[c]);
    for (const auto& row : grid.rows) column[c] = std::max(column[c], shown_width(row[c].text));
  }

  // Cut into tables of at most `width` columns where the columns allow it:
  // the pass and the vertex expanded begin each one; the vertices' columns
  // and the vertex chosen follow, each with its " | " before it.
  constexpr std::size_t kSeparator = 3;
  const std::size_t fixed = column[0] + kSeparator + column[1];
  std::vector<std::size_t> cut;
  for (std::size_t c = kGridColumnsBefore; c < column.size(); ++c) cut.push_back(kSeparator + column[c]);
  for (const cut_table& table : cut_at(cut, fixed, width)) {
    if (!lines.empty()) lines.push_back("\n");
    // The pass numbers stand right, every other cell left.
    const auto line_of = [&](const auto& text_of, bool heading) {
      std::string line = padded(text_of(0), column[0], !heading) + " | " + padded(text_of(1), column[1]);
      for (std::size_t c = kGridColumnsBefore + table.first; c < kGridColumnsBefore + table.last; ++c) {
        line += " | " + padded(text_of(c), column[c]);
      }
      // No blank at the end of a line.
      line.erase(line.find_last_not_of(' ') + 1);
      return line + "\n";
    };
    lines.push_back(line_of([&](std::size_t c) { return grid.heading[c]; }, true));
    for (const auto& row : grid.rows) lines.push_back(line_of([&](std::size_t c) { return row[c].text; }, false));
  }
  lines.emplace_back("\n");
  for (const std::string& line : legend) lines.push_back(line + "\n");
  return lines;
}
