#include "text/passes_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "text/passes_grid.h"

namespace {

std::string padded(const std::string& text, std::size_t width, bool right) {
  const std::size_t shown = shown_width(text);
  const std::string blanks(width > shown ? width - shown : 0, ' ');
  return right ? blanks + text : text + blanks;
}

}  // namespace

std::size_t shown_width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> passes_table(const run_model& m, std::size_t width) {
  std::vector<std::string> lines;
  const passes_grid grid = grid_of_passes(m);
  if (grid.rows.empty()) return lines;
  const std::size_t n = grid.heading.size() - kGridColumnsBefore - kGridColumnsAfter;

  // The width of each column, by the characters it shows.
  std::vector<std::size_t> column(grid.heading.size());
  for (std::size_t c = 0; c < column.size(); ++c) {
    column[c] = shown_width(grid.heading[c]);
    for (const auto& row : grid.rows) column[c] = std::max(column[c], shown_width(row[c].text));
  }
  const std::size_t chosen = column.size() - 1;

  // Cut into tables of at most `width` columns: the pass and the vertex
  // expanded begin each one, the vertex chosen ends the last one.
  const std::size_t fixed = column[0] + 3 + column[1];
  std::size_t first = 0;
  while (first < n) {
    std::size_t used = fixed;
    std::size_t last = first;
    while (last < n) {
      const std::size_t more = 3 + column[kGridColumnsBefore + last] + (last + 1 == n ? 3 + column[chosen] : 0);
      if (last > first && used + more > width) break;
      used += more;
      ++last;
    }
    if (!lines.empty()) lines.push_back("\n");
    const bool ends = last == n;
    // The pass numbers stand right, every other cell left.
    const auto line_of = [&](const auto& text_of, bool heading) {
      std::string line = padded(text_of(0), column[0], !heading) + " | " + padded(text_of(1), column[1], false);
      for (std::size_t v = first; v < last; ++v) {
        line += " | " + padded(text_of(kGridColumnsBefore + v), column[kGridColumnsBefore + v], false);
      }
      if (ends) line += " | " + text_of(chosen);
      // No blank at the end of a line.
      line.erase(line.find_last_not_of(' ') + 1);
      return line + "\n";
    };
    lines.push_back(line_of([&](std::size_t c) { return grid.heading[c]; }, true));
    for (const auto& row : grid.rows) lines.push_back(line_of([&](std::size_t c) { return row[c].text; }, false));
    first = last;
  }
  lines.emplace_back("\n");
  for (const std::string& line : grid_legend(grid)) lines.push_back(line + "\n");
  return lines;
}

namespace {

// The blocks of passes_list(), and whether a settled vertex's cost fell and
// a cost of -1 came.
std::vector<std::vector<std::string>> list_blocks(const run_model& m, bool& lowered, bool& minus_one) {
  std::vector<std::vector<std::string>> blocks;
  lowered = false;
  minus_one = false;
  pass_view view = first_pass(m);
  if (m.passes.empty() || view.vertices.empty()) return blocks;
  const auto label = [&m](int32_t v) { return v < 0 ? chosen_text(v) : vertex_label(m, v); };
  blocks.push_back({"départ : " + label(m.start) + "\n"});
  do {
    if (view.pass >= m.passes.size()) break;
    const etape& e = m.passes[view.pass];
    std::vector<std::string> lines{"étape " + std::to_string(view.pass + 1) + " : développe " + label(e.developpe) +
                                   "\n"};
    for (const fall_view& f : falls_after(m, view)) {
      const baisse& b = f.fall;
      lines.push_back("  " + label(b.sommet) + " : " + cost_text(b.avant, f.known) + " -> " + cost_text(b.apres, true) +
                      " (par " + label(e.developpe) + ")" + (f.settled ? std::string(" ") + kLoweredMark : "") + "\n");
      lowered = lowered || f.settled;
      minus_one = minus_one || b.apres == -1 || (f.known && b.avant == -1);
    }
    lines.push_back("  choisi : " + label(e.choisi) + "\n");
    blocks.push_back(std::move(lines));
  } while (next_pass(m, view));
  return blocks;
}

}  // namespace

std::vector<std::vector<std::string>> passes_list_blocks(const run_model& m) {
  bool lowered = false;
  bool minus_one = false;
  return list_blocks(m, lowered, minus_one);
}

std::vector<std::string> passes_list(const run_model& m) {
  std::vector<std::string> lines;
  bool lowered = false;
  bool minus_one = false;
  for (std::vector<std::string>& block : list_blocks(m, lowered, minus_one)) {
    lines.insert(lines.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
  }
  if (lines.empty()) return lines;
  lines.emplace_back("\n");
  for (const std::string& line : list_legend(lowered, minus_one)) lines.push_back(line + "\n");
  return lines;
}
