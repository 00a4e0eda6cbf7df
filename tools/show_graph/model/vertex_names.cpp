#include "model/vertex_names.h"

#include <algorithm>
#include <cmath>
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

// The fields of `line`, whose first byte is at column `column` of its line.
std::vector<field> fields_of(std::string_view line, int64_t column) {
  std::vector<field> fields;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(line.find('\t', begin), line.size());
    std::size_t first = begin;
    std::size_t last = end;
    while (first < last && line[first] == ' ') ++first;
    while (last > first && line[last - 1] == ' ') --last;
    fields.push_back(
        field{line.substr(first, last - first), static_cast<int64_t>(first == last ? begin : first) + column});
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

// A line of the file, without its line end: its text, its number, and the
// bytes before its text on its line (a byte order mark's, on the first).
struct line_of_file {
  std::string_view text;
  int64_t number = 0;
  int64_t skipped = 0;
};

// A line that named a vertex.
struct named_at {
  int64_t line = 0;
  int64_t column = 0;
};

// What a reading of a names file holds as it goes.
struct names_state {
  int32_t vertex_count = 0;
  names_reading r;
  std::vector<vertex_place> places;
  std::vector<named_at> first_line;  // per vertex, the line that named it, if any
  // Whether the lines give coordinates, as the first line read says.
  std::optional<bool> placed;
  int64_t first_placed_line = 0;
};

void find(names_state& st, names_finding f) {
  ++st.r.found;
  if (st.r.findings.size() < kMaxNamesFindings) st.r.findings.push_back(std::move(f));
}

// Reads one line of the file.
void read_line(names_state& st, const line_of_file& line) {
  if (blank(line.text) || line.text.front() == '#') return;
  const std::vector<field> f = fields_of(line.text, line.skipped + 1);
  bool huge = false;
  const std::optional<int64_t> number = vertex_number(f[0].text, huge);
  const bool in_graph = number && *number >= 0 && *number < st.vertex_count;
  if (f.size() != 2 && f.size() != 4) {
    // At the tab that splits the name, or the one past the coordinates.
    const field& after = f.size() < 2 ? f[0] : f.size() == 3 ? f[2] : f[4];
    find(st, {line.number, f.size() < 2 ? line.skipped + static_cast<int64_t>(line.text.size()) + 1 : after.column - 1,
              f.size() < 2 ? "une tabulation et un nom sont attendus après le numéro du sommet"
                           : std::to_string(f.size()) +
                                 " champs séparés par des tabulations au lieu de 2 (numéro, nom) ou 4 (numéro, nom, x, "
                                 "y) : un nom ne peut pas contenir de tabulation"});
    // The vertex has its line, mistaken: it is not said again to have none.
    if (in_graph && st.first_line[static_cast<std::size_t>(*number)].line == 0) {
      st.first_line[static_cast<std::size_t>(*number)] = named_at{line.number, f[0].column};
    }
    return;
  }
  if (!number && !huge) {
    find(st, {line.number, f[0].column, written(f[0].text) + " n'est pas un numéro de sommet (un entier est attendu)"});
    return;
  }
  if (!in_graph) {
    find(st, {line.number, f[0].column,
              "sommet " + std::string(f[0].text) + " hors du graphe (" + plageSommets(st.vertex_count) + ")"});
    return;
  }
  const auto v = static_cast<std::size_t>(*number);
  bool good = true;
  const std::string_view name = f[1].text;
  if (name.empty()) {
    find(st, {line.number, f[1].column, "nom vide pour le sommet " + std::to_string(v)});
    good = false;
  } else if (const std::size_t bad = first_invalid_utf8(name); bad != std::string_view::npos) {
    find(st, {line.number, f[1].column + static_cast<int64_t>(bad), "le nom n'est pas du texte UTF-8 valide"});
    good = false;
  } else if (const control_character control = first_control(name); control.at != std::string_view::npos) {
    find(st, {line.number, f[1].column + static_cast<int64_t>(control.at),
              "caractère de contrôle " + code_of(control.code) + " dans le nom"});
    good = false;
  }
  const bool has_place = f.size() == 4;
  if (!st.placed) {
    st.placed = has_place;
    st.first_placed_line = line.number;
  } else if (*st.placed != has_place) {
    find(st,
         {line.number, has_place ? f[2].column : line.skipped + static_cast<int64_t>(line.text.size()) + 1,
          has_place ? "coordonnées données alors que les lignes précédentes n'en ont pas"
                    : "coordonnées manquantes alors que les lignes précédentes en ont",
          st.first_placed_line, 1,
          *st.placed ? "la première ligne donne des coordonnées" : "la première ligne ne donne pas de coordonnées"});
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
        find(st, {line.number, c.column, written(c.text) + " n'est pas un nombre : " + axes[a] + " est attendue"});
        good = false;
      } else if (std::fabs(*value) > limits[a]) {
        find(st,
             {line.number, c.column,
              std::string(axes[a]) + " " + std::string(c.text) + " est hors de -" +
                  std::to_string(static_cast<int>(limits[a])) + " à " + std::to_string(static_cast<int>(limits[a]))});
        good = false;
      } else {
        values[a] = *value;
      }
    }
    st.places[v] = vertex_place{values[0], values[1]};
  }
  if (st.first_line[v].line != 0) {
    find(st, {line.number, f[0].column, "sommet " + std::to_string(v) + " nommé deux fois", st.first_line[v].line,
              st.first_line[v].column, "son premier nom est donné ici"});
    return;
  }
  st.first_line[v] = named_at{line.number, f[0].column};
  if (good) st.r.names.names[v] = std::string(name);
}

// The findings of the whole file, once its lines are read.
void read_end(names_state& st) {
  if (st.placed.value_or(false)) {
    std::vector<std::size_t> missing;
    for (std::size_t v = 0; v < st.first_line.size(); ++v) {
      if (st.first_line[v].line == 0) missing.push_back(v);
    }
    if (!missing.empty()) {
      std::string list;
      for (std::size_t i = 0; i < missing.size() && i < 10; ++i)
        list += (i > 0 ? ", " : "") + std::to_string(missing[i]);
      if (missing.size() > 10) list += "…";
      find(st, {0, 0,
                "sans ligne, donc sans coordonnées alors que les autres en ont : " +
                    (missing.size() == 1 ? "le sommet " : counted(missing.size(), "sommet") + " : ") + list});
    }
    st.r.names.places = std::move(st.places);
  }
}

// The bytes read from the stream at a time.
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

}  // namespace

uint64_t names_file_limit(int32_t vertex_count) {
  return kNamesFileBaseBytes + kNamesFileBytesPerVertex * static_cast<uint64_t>(std::max(vertex_count, 0));
}

names_reading read_vertex_names(std::istream& in, int32_t vertex_count) {
  names_state st;
  st.vertex_count = vertex_count;
  const auto n = static_cast<std::size_t>(std::max(vertex_count, 0));
  st.r.names.names.assign(n, "");
  st.places.resize(n);
  st.first_line.resize(n);
  const uint64_t limit = names_file_limit(vertex_count);
  // The file is read a chunk at a time, its lines as they end: the memory it
  // takes is the names and one line, which the limit bounds.
  std::vector<char> chunk(kChunkBytes);
  std::string line;
  line_of_file at{{}, 1, 0};
  uint64_t read = 0;
  bool after_cr = false;
  bool cut = false;
  while (!cut) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    std::string_view bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.empty()) break;
    if (bytes.size() > limit - read) {
      bytes = bytes.substr(0, static_cast<std::size_t>(limit - read));
      cut = true;
    }
    read += bytes.size();
    // A byte order mark at the start is no part of the first line's text, as
    // in a description file; the columns still count its bytes.
    const std::string_view mark = "\xEF\xBB\xBF";
    if (read == bytes.size() && bytes.substr(0, mark.size()) == mark) {
      bytes.remove_prefix(mark.size());
      at.skipped = static_cast<int64_t>(mark.size());
    }
    for (std::size_t i = 0; i < bytes.size();) {
      if (after_cr) {
        after_cr = false;
        if (bytes[i] == '\n') {
          ++i;
          continue;
        }
      }
      const std::size_t end = bytes.find_first_of("\r\n", i);
      if (end == std::string_view::npos) {
        line.append(bytes.substr(i));
        break;
      }
      line.append(bytes.substr(i, end - i));
      at.text = line;
      read_line(st, at);
      line.clear();
      ++at.number;
      at.skipped = 0;
      after_cr = bytes[end] == '\r';
      i = end + 1;
    }
  }
  if (cut) {
    find(st, {at.number, at.skipped + static_cast<int64_t>(line.size()) + 1,
              "fichier des noms trop long pour un graphe de " + counted(n, "sommet") + " : il dépasse ici " +
                  std::to_string(limit) + " octets (" + std::to_string(kNamesFileBaseBytes) + ", plus " +
                  std::to_string(kNamesFileBytesPerVertex) + " par sommet), la suite n'est pas lue"});
    return std::move(st.r);
  }
  if (!line.empty()) {
    at.text = line;
    read_line(st, at);
  }
  read_end(st);
  return std::move(st.r);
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
