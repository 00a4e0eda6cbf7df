/*
 * Lays out a grid of passes as a Markdown pipe table followed by its legend as a bullet list.
 * Cells are escaped first, then measured, then padded, so the columns also line up in the source
 * text.
 */
#include "text/passes_markdown.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/passes_grid.h"
#include "text/shown_width.h"

namespace {

// The narrowest column a delimiter row writes with three hyphens.
constexpr std::size_t kMinColumn = 3;

}  // namespace

std::string markdown_text(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    // A bare "|" would end the cell, and the chosen mark "*" could open emphasis: "5*" becomes
    // "5\*".
    if (std::string_view("\\`*_|<>[]~&#!").find(c) != std::string_view::npos) shown += '\\';
    shown += c;
  }
  return shown;
}

std::vector<std::string> passes_markdown(const run_model& m) {
  const passes_grid grid = grid_of_passes(m);
  return grid_markdown(grid, grid_legend(grid));
}

std::vector<std::string> grid_markdown(const passes_grid& grid, const std::vector<std::string>& legend) {
  std::vector<std::string> lines;
  if (grid.rows.empty()) return lines;

  std::vector<std::vector<std::string>> rows{{}};
  for (const std::string& text : grid.heading) rows[0].push_back(markdown_text(text));
  for (const auto& row : grid.rows) {
    rows.emplace_back();
    for (const grid_cell& cell : row) rows.back().push_back(markdown_text(cell.text));
  }
  std::vector<std::size_t> column(grid.heading.size(), kMinColumn);
  for (const auto& row : rows) {
    // Widths count the added backslashes. Each row must have at least as many cells as the
    // heading.
    for (std::size_t c = 0; c < column.size(); ++c) column[c] = std::max(column[c], shown_width(row[c]));
  }
  // The pass numbers stand right, every other cell left.
  const auto line_of = [&](const auto& text_of) {
    std::string line = "|";
    for (std::size_t c = 0; c < column.size(); ++c) line += " " + text_of(c) + " |";
    return line + "\n";
  };
  lines.push_back(line_of([&](std::size_t c) { return padded(rows[0][c], column[c], false); }));
  // The colon aligns the first column right: width 5 gives "----:". The minimum width keeps the
  // subtraction above zero.
  lines.push_back(line_of(
      [&](std::size_t c) { return c == 0 ? std::string(column[c] - 1, '-') + ":" : std::string(column[c], '-'); }));
  for (std::size_t r = 1; r < rows.size(); ++r) {
    lines.push_back(line_of([&](std::size_t c) { return padded(rows[r][c], column[c], c == 0); }));
  }
  lines.emplace_back("\n");
  // Unescaped, a legend line starting with "* " would open a nested list.
  for (const std::string& line : legend) lines.push_back("- " + markdown_text(line) + "\n");
  return lines;
}
