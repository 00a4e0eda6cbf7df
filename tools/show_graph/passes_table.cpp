#include "passes_table.h"

#include <algorithm>
#include <cstdint>

namespace {

const char* const kInfinity = "∞";

std::string cost_text(int64_t cost) { return cost == -1 ? kInfinity : std::to_string(cost); }

// The state of every vertex after each pass: replayed from the falls of each
// pass and the vertex it chose, from the start alone.
struct cell {
  int64_t cout = -1;
  int32_t prec = -1;
  bool settled = false;
};

std::string cell_text(const cell& c) {
  if (c.cout == -1) return kInfinity;
  return std::to_string(c.cout) + " (" + std::to_string(c.prec) + ")" + (c.settled ? "*" : "");
}

std::string padded(const std::string& text, std::size_t width, bool right) {
  const std::size_t shown = shown_width(text);
  const std::string blanks(width > shown ? width - shown : 0, ' ');
  return right ? blanks + text : text + blanks;
}

std::string vertex_text(int32_t v) { return v < 0 ? "aucun" : std::to_string(v); }

}  // namespace

std::size_t shown_width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> passes_table(const etapesDijkstra& d, std::size_t width) {
  std::vector<std::string> lines;
  const std::size_t n = d.fin.chemin.size();
  if (d.etapes.empty() || n == 0) return lines;

  // rows[r][v]: the text of vertex v after pass r, row 0 the start alone.
  std::vector<cell> state(n);
  const auto start = static_cast<std::size_t>(d.fin.enter);
  state[start] = cell{0, d.fin.enter, true};
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> expanded{""};
  std::vector<std::string> chosen{vertex_text(d.fin.enter)};
  const auto snapshot = [&] {
    std::vector<std::string> row;
    row.reserve(n);
    for (const cell& c : state) row.push_back(cell_text(c));
    rows.push_back(std::move(row));
  };
  snapshot();
  for (const etape& e : d.etapes) {
    for (const baisse& b : e.baisses) {
      cell& c = state[static_cast<std::size_t>(b.sommet)];
      c.cout = b.apres;
      c.prec = e.developpe;
    }
    if (e.choisi >= 0) state[static_cast<std::size_t>(e.choisi)].settled = true;
    snapshot();
    expanded.push_back(std::to_string(e.developpe));
    chosen.push_back(vertex_text(e.choisi));
  }

  // The widths of the fixed columns and of each vertex's column.
  const std::string kPass = "étape";
  const std::string kExpanded = "développé";
  const std::string kChosen = "choisi";
  std::size_t pass_width = shown_width(kPass);
  pass_width = std::max(pass_width, std::to_string(rows.size() - 1).size());
  std::size_t expanded_width = shown_width(kExpanded);
  for (const std::string& e : expanded) expanded_width = std::max(expanded_width, shown_width(e));
  std::size_t chosen_width = shown_width(kChosen);
  for (const std::string& c : chosen) chosen_width = std::max(chosen_width, shown_width(c));
  std::vector<std::size_t> column(n);
  for (std::size_t v = 0; v < n; ++v) {
    column[v] = std::to_string(v).size();
    for (const auto& row : rows) column[v] = std::max(column[v], shown_width(row[v]));
  }

  // Cut into tables of at most `width` columns: the pass and the vertex
  // expanded begin each one, the vertex chosen ends the last one.
  const std::size_t fixed = pass_width + 3 + expanded_width;
  std::size_t first = 0;
  while (first < n) {
    std::size_t used = fixed;
    std::size_t last = first;
    while (last < n) {
      const std::size_t more = 3 + column[last] + (last + 1 == n ? 3 + chosen_width : 0);
      if (last > first && used + more > width) break;
      used += more;
      ++last;
    }
    if (!lines.empty()) lines.push_back("\n");
    const bool ends = last == n;
    std::string heading = padded(kPass, pass_width, false) + " | " + padded(kExpanded, expanded_width, false);
    for (std::size_t v = first; v < last; ++v) heading += " | " + padded(std::to_string(v), column[v], false);
    if (ends) heading += " | " + kChosen;
    heading.erase(heading.find_last_not_of(' ') + 1);
    lines.push_back(heading + "\n");
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::string line =
          padded(std::to_string(r), pass_width, true) + " | " + padded(expanded[r], expanded_width, false);
      for (std::size_t v = first; v < last; ++v) line += " | " + padded(rows[r][v], column[v], false);
      if (ends) line += " | " + chosen[r];
      // No blank at the end of a line.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line + "\n");
    }
    first = last;
  }
  return lines;
}

std::vector<std::string> passes_list(const etapesDijkstra& d) {
  std::vector<std::string> lines;
  if (d.etapes.empty()) return lines;
  lines.push_back("départ : " + std::to_string(d.fin.enter) + "\n");
  for (std::size_t i = 0; i < d.etapes.size(); ++i) {
    const etape& e = d.etapes[i];
    lines.push_back("étape " + std::to_string(i + 1) + " : développe " + std::to_string(e.developpe) + "\n");
    for (const baisse& b : e.baisses) {
      lines.push_back("  " + std::to_string(b.sommet) + " : " + cost_text(b.avant) + " -> " + cost_text(b.apres) +
                      " (par " + std::to_string(e.developpe) + ")\n");
    }
    lines.push_back("  choisi : " + vertex_text(e.choisi) + "\n");
  }
  return lines;
}
