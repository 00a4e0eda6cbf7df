#include "model/vertex_names.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "main.h"
#include "model/name_rules.h"
#include "model/wording.h"

namespace {

// A field of a line: its text without the blanks around it, and the column
// of its first byte (of where it would be, for an empty one).
struct field {
  std::string_view text;
  int64_t column = 1;
};

std::vector<field> fields_of(std::string_view line) {
  std::vector<field> fields;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(line.find('\t', begin), line.size());
    std::size_t first = begin;
    std::size_t last = end;
    while (first < last && line[first] == ' ') ++first;
    while (last > first && line[last - 1] == ' ') --last;
    fields.push_back(field{line.substr(first, last - first), static_cast<int64_t>(first == last ? begin : first) + 1});
    if (end == line.size()) break;
    begin = end + 1;
  }
  return fields;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// "12" or "-3" as an integer, if it is one: an optional sign and decimal
// digits only.
std::optional<int64_t> vertex_number(std::string_view text, bool& huge) {
  huge = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  if (digits.size() > 12) {
    huge = true;
    return std::nullopt;
  }
  int64_t value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return text.front() == '-' ? -value : value;
}

// The number of a French message, "-71.06" as written.
std::string written(std::string_view text) { return "« " + std::string(text) + " »"; }

struct line_of_file {
  std::string_view text;
  int64_t number = 0;
};

// The lines of `text`, ended by LF, CR LF or a lone CR.
std::vector<line_of_file> lines_of(std::string_view text) {
  std::vector<line_of_file> lines;
  std::size_t begin = 0;
  int64_t number = 1;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    lines.push_back(line_of_file{text.substr(begin, end - begin), number++});
    if (end == text.size()) break;
    begin = end + 1;
    if (text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
  }
  return lines;
}

// A line that named a vertex.
struct named_at {
  int64_t line = 0;
  int64_t column = 0;
};

}  // namespace

names_reading read_vertex_names(std::istream& in, int32_t vertex_count) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  names_reading r;
  const auto n = static_cast<std::size_t>(std::max(vertex_count, 0));
  r.names.names.assign(n, "");
  std::vector<vertex_place> places(n);
  std::vector<named_at> first_line(n);
  const auto find = [&r](names_finding f) {
    ++r.found;
    if (r.findings.size() < kMaxNamesFindings) r.findings.push_back(std::move(f));
  };
  // Whether the lines give coordinates, as the first line read says.
  std::optional<bool> placed;
  int64_t first_placed_line = 0;

  for (const line_of_file& line : lines_of(text)) {
    if (blank(line.text) || line.text.front() == '#') continue;
    const std::vector<field> f = fields_of(line.text);
    bool huge = false;
    const std::optional<int64_t> number = vertex_number(f[0].text, huge);
    const bool in_graph = number && *number >= 0 && *number < vertex_count;
    if (f.size() != 2 && f.size() != 4) {
      // At the tab that splits the name, or the one past the coordinates.
      const field& after = f.size() < 2 ? f[0] : f.size() == 3 ? f[2] : f[4];
      find({line.number, f.size() < 2 ? static_cast<int64_t>(line.text.size()) + 1 : after.column - 1,
            f.size() < 2 ? "une tabulation et un nom sont attendus après le numéro du sommet"
                         : std::to_string(f.size()) +
                               " champs séparés par des tabulations au lieu de 2 (numéro, nom) ou 4 (numéro, nom, x, "
                               "y) : un nom ne peut pas contenir de tabulation"});
      // The vertex has its line, mistaken: it is not said again to have none.
      if (in_graph && first_line[static_cast<std::size_t>(*number)].line == 0) {
        first_line[static_cast<std::size_t>(*number)] = named_at{line.number, f[0].column};
      }
      continue;
    }
    if (!number && !huge) {
      find({line.number, f[0].column, written(f[0].text) + " n'est pas un numéro de sommet (un entier est attendu)"});
      continue;
    }
    if (!in_graph) {
      find({line.number, f[0].column,
            "sommet " + std::string(f[0].text) + " hors du graphe (" + plageSommets(vertex_count) + ")"});
      continue;
    }
    const auto v = static_cast<std::size_t>(*number);
    bool good = true;
    const std::string_view name = f[1].text;
    if (name.empty()) {
      find({line.number, f[1].column, "nom vide pour le sommet " + std::to_string(v)});
      good = false;
    } else if (const std::size_t bad = first_invalid_utf8(name); bad != std::string_view::npos) {
      find({line.number, f[1].column + static_cast<int64_t>(bad), "le nom n'est pas du texte UTF-8 valide"});
      good = false;
    } else if (const std::size_t control = first_control(name); control != std::string_view::npos) {
      find({line.number, f[1].column + static_cast<int64_t>(control),
            "caractère de contrôle " + code_of(static_cast<unsigned char>(name[control])) + " dans le nom"});
      good = false;
    }
    const bool has_place = f.size() == 4;
    if (!placed) {
      placed = has_place;
      first_placed_line = line.number;
    } else if (*placed != has_place) {
      find({line.number, has_place ? f[2].column : static_cast<int64_t>(line.text.size()) + 1,
            has_place ? "coordonnées données alors que les lignes précédentes n'en ont pas"
                      : "coordonnées manquantes alors que les lignes précédentes en ont",
            first_placed_line, 1,
            *placed ? "la première ligne donne des coordonnées" : "la première ligne ne donne pas de coordonnées"});
      good = false;
    }
    if (has_place) {
      const char* const axes[] = {"la longitude (x)", "la latitude (y)"};
      const double limits[] = {kMaxLongitude, kMaxLatitude};
      double values[2] = {0, 0};
      for (std::size_t a = 0; a < 2; ++a) {
        const field& c = f[2 + a];
        const std::optional<double> value = coordinate(c.text);
        if (!value) {
          find({line.number, c.column, written(c.text) + " n'est pas un nombre : " + axes[a] + " est attendue"});
          good = false;
        } else if (std::fabs(*value) > limits[a]) {
          find({line.number, c.column,
                std::string(axes[a]) + " " + std::string(c.text) + " est hors de -" +
                    std::to_string(static_cast<int>(limits[a])) + " à " + std::to_string(static_cast<int>(limits[a]))});
          good = false;
        } else {
          values[a] = *value;
        }
      }
      places[v] = vertex_place{values[0], values[1]};
    }
    if (first_line[v].line != 0) {
      find({line.number, f[0].column, "sommet " + std::to_string(v) + " nommé deux fois", first_line[v].line,
            first_line[v].column, "son premier nom est donné ici"});
      continue;
    }
    first_line[v] = named_at{line.number, f[0].column};
    if (good) r.names.names[v] = std::string(name);
  }

  if (placed.value_or(false)) {
    std::vector<std::size_t> missing;
    for (std::size_t v = 0; v < n; ++v) {
      if (first_line[v].line == 0) missing.push_back(v);
    }
    if (!missing.empty()) {
      std::string list;
      for (std::size_t i = 0; i < missing.size() && i < 10; ++i)
        list += (i > 0 ? ", " : "") + std::to_string(missing[i]);
      if (missing.size() > 10) list += "…";
      find({0, 0,
            "sans ligne, donc sans coordonnées alors que les autres en ont : " +
                (missing.size() == 1 ? "le sommet " : counted(missing.size(), "sommet") + " : ") + list});
    }
    r.names.places = std::move(places);
  }
  return r;
}

std::vector<std::string> names_finding_lines(const names_reading& r, const std::string& file) {
  std::vector<std::string> lines;
  const auto at = [&file](int64_t line, int64_t column) {
    return line <= 0 ? file + ": " : file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
  };
  for (const names_finding& f : r.findings) {
    lines.push_back(at(f.line, f.column) + "erreur: " + f.message + "\n");
    if (!f.note.empty()) lines.push_back(at(f.note_line, f.note_column) + "note: " + f.note + "\n");
  }
  return lines;
}
