#include "text/passes_latex.h"

#include <algorithm>
#include <cstddef>

#include "text/latex_characters.h"
#include "text/passes_grid.h"
#include "text/shown_width.h"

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
    // OT1 has no straight double quote: its '"' is a closing one.
    case '"': return "\\textquotedbl{}";
    // TeX prints '`' as an opening quote, and "``" as a double one.
    case '`': return "\\textasciigrave{}";
    default: return nullptr;
  }
}

// Whether `c` then `next` make a ligature of TeX's fonts, which turns "--"
// into a dash and ",," into a low quote: an empty group between them keeps
// both.
bool ligature(char c, char next) { return (c == '-' || c == ',') && next == c; }

// The code point of the UTF-8 character that starts at `text[i]`, moving
// `i` to its last byte; a byte that starts none stands for itself.
char32_t code_point_at(const std::string& text, std::size_t& i) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (more == 0 || i + more >= text.size()) return lead;
  char32_t c = lead & (0x3F >> more);
  for (std::size_t k = 1; k <= more; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  i += more;
  return c;
}

// The first line of the LaTeX form: what a document needs to compile it.
std::string first_comment(const std::string& title, latex_input needed) {
  std::string line = "% " + title + " ; demande \\usepackage{booktabs}";
  switch (needed) {
    case latex_input::plain: break;
    case latex_input::t1: line += " et \\usepackage[T1]{fontenc}"; break;
    case latex_input::unicode:
      line +=
          " ; des noms sortent de T1 : compiler avec lualatex ou xelatex, \\usepackage{fontspec} et une police "
          "qui a leurs caractères";
      break;
  }
  return line + "\n";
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
    } else if (c == '\'' && ((i > 0 && text[i - 1] == '\'') || (i + 1 < text.size() && text[i + 1] == '\''))) {
      // "''" would be a closing double quote; a lone '\'' stays TeX's apostrophe.
      shown += "\\textquotesingle{}";
    } else {
      shown += c;
      if (i + 1 < text.size() && ligature(c, text[i + 1])) shown += "{}";
    }
  }
  return shown;
}

latex_input latex_input_of(const std::string& text) {
  static const std::string kInfinity = kNoCostText;
  latex_input needed = latex_input::plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // latex_text() writes "∞" in mathematics, and '"' as T1's straight quote.
    if (text.compare(i, kInfinity.size(), kInfinity) == 0) {
      i += kInfinity.size() - 1;
    } else if (text[i] == '"') {
      needed = std::max(needed, latex_input::t1);
    } else {
      needed = std::max(needed, latex_input_for(code_point_at(text, i)));
    }
  }
  return needed;
}

std::vector<std::string> passes_latex(const run_model& m) {
  const passes_grid grid = grid_of_passes(m);
  return grid_latex(grid, grid_legend(grid), "les étapes de Dijkstra");
}

std::vector<std::string> grid_latex(const passes_grid& grid, const std::vector<std::string>& legend,
                                    const std::string& title) {
  std::vector<std::string> lines;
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
  latex_input needed = latex_input::plain;
  for (const std::string& text : grid.heading) needed = std::max(needed, latex_input_of(text));
  lines.push_back(first_comment(title, needed));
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
  for (const std::string& line : legend) lines.push_back(latex_text(line) + "\\par\n");
  lines.emplace_back("\\end{flushleft}\n");
  return lines;
}
