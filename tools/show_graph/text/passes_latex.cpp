#include "text/passes_latex.h"

#include <algorithm>
#include <cstddef>

#include "text/passes_grid.h"
#include "text/passes_table.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What LaTeX prints for the ASCII character `c`, or null for `c` itself.
const char* latex_special(char c) {
  switch (c) {
    case '\\': return "\\textbackslash{}";
    case '{': return "\\{";
    case '}': return "\\}";
    case '$': return "\\$";
    case '&': return "\\&";
    case '#': return "\\#";
    case '%': return "\\%";
    case '_': return "\\_";
    case '~': return "\\textasciitilde{}";
    case '^': return "\\textasciicircum{}";
    // The default font encoding has no glyph of its own for these.
    case '<': return "\\textless{}";
    case '>': return "\\textgreater{}";
    case '|': return "\\textbar{}";
    default: return nullptr;
  }
}

std::string padded(const std::string& text, std::size_t width) {
  const std::size_t shown = shown_width(text);
  return text + std::string(width > shown ? width - shown : 0, ' ');
}

}  // namespace

std::string latex_text(const std::string& text) {
  static const std::string kInfinity = kNoCostText;
  static const std::string kLowered = kLoweredMark;
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (text.compare(i, kInfinity.size(), kInfinity) == 0) {
      shown += "$\\infty$";
      i += kInfinity.size() - 1;
    } else if (text.compare(i, kLowered.size(), kLowered) == 0) {
      shown += "$\\downarrow$";
      i += kLowered.size() - 1;
    } else if (c == '-' && i + 1 < text.size() && is_digit(text[i + 1]) &&
               (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(')) {
      shown += "$-$";
    } else if (const char* special = latex_special(c)) {
      shown += special;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::vector<std::string> passes_latex(const run_model& m) {
  std::vector<std::string> lines;
  const passes_grid grid = grid_of_passes(m);
  if (grid.rows.empty()) return lines;

  std::vector<std::vector<std::string>> rows{{}};
  for (const std::string& text : grid.heading) rows[0].push_back(latex_text(text));
  for (const auto& row : grid.rows) {
    rows.emplace_back();
    for (const grid_cell& cell : row) rows.back().push_back(latex_text(cell.text));
  }
  std::vector<std::size_t> column(grid.heading.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < column.size(); ++c) column[c] = std::max(column[c], shown_width(row[c]));
  }
  const auto line_of = [&](const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += c + 1 < row.size() ? padded(row[c], column[c]) + " & " : row[c] + " \\\\";
    }
    return line + "\n";
  };
  // The pass numbers stand right, every other column left.
  lines.emplace_back("% les étapes de Dijkstra ; demande \\usepackage{booktabs}\n");
  lines.push_back("\\begin{tabular}{r" + std::string(column.size() - 1, 'l') + "}\n");
  lines.emplace_back("\\toprule\n");
  lines.push_back(line_of(rows[0]));
  lines.emplace_back("\\midrule\n");
  for (std::size_t r = 1; r < rows.size(); ++r) lines.push_back(line_of(rows[r]));
  lines.emplace_back("\\bottomrule\n");
  lines.emplace_back("\\end{tabular}\n");
  lines.emplace_back("\\begin{flushleft}\\small\n");
  // A paragraph a line: after \\ a line that begins with "*" would be read
  // as \\*.
  for (const std::string& line : grid_legend(grid)) lines.push_back(latex_text(line) + "\\par\n");
  lines.emplace_back("\\end{flushleft}\n");
  return lines;
}
