/*
 * Reads two line-based text formats: arcs after a line "p sp N M", and coordinates after a line "p
 * aux sp co N". Each reader goes through its stream once, skips comments, and adds mistakes to a
 * list of findings instead of stopping, so one run can report many. The problem line has to come
 * before the data lines, which are refused until it is met. Vertices count from 1 in the text and
 * from 0 in memory. Plain arc lines take a short path without being cut into fields; other lines
 * are split and judged field by field.
 */
#include "files/dimacs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/text_lines.h"
#include "model/name_rules.h"
#include "model/wording.h"

namespace {

// A field of a line and the column of its first byte.
struct field {
  std::string_view text;
  int64_t column = 1;
};

// The fields of `line`, separated by spaces and tabs.
void split_fields(std::string_view line, std::vector<field>& fields) {
  // One vector serves line after line; clearing it keeps its memory. Its texts are views into
  // `line`, good only as long as those bytes are.
  fields.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == n) return;
    const std::size_t from = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    // Columns count bytes from 1: "a 1 25 3" gives 1, 3, 5 and 8.
    fields.push_back(field{line.substr(from, i - from), static_cast<int64_t>(from) + 1});
  }
}

// Reads the decimal digits of `line` from `at`, at most 10, into `value`;
// false where there are none or more.
bool plain_digits(std::string_view line, std::size_t& at, int64_t& value) {
  const std::size_t from = at;
  value = 0;
  // An eleventh digit is let in so that the length test below can refuse it; 11 digits still fit
  // 64 bits.
  while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - from < 11) {
    value = value * 10 + (line[at] - '0');
    ++at;
  }
  // "12x" stops at the x and is refused here, not read as 12.
  return at > from && at - from <= 10 && (at == line.size() || line[at] == ' ' || line[at] == '\t');
}

bool skip_blanks(std::string_view line, std::size_t& at) {
  const std::size_t from = at;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  return at > from;
}

// The arc of a line "a U V W" written plainly, U and V within 1 to
// `vertices` and W of 0 to 2^31 - 1: most lines of a file, read here
// without cutting them into fields; false for any other line, whose fields
// are then judged one by one.
bool plain_arc(std::string_view line, int64_t vertices, int64_t& from, int64_t& to, int64_t& length) {
  std::size_t at = 1;
  if (line.empty() || line[0] != 'a' || !skip_blanks(line, at)) return false;
  if (!plain_digits(line, at, from) || !skip_blanks(line, at) || !plain_digits(line, at, to) ||
      !skip_blanks(line, at) || !plain_digits(line, at, length)) {
    return false;
  }
  skip_blanks(line, at);
  // A minus sign has already failed plain_digits(), so negative lengths reach warn_negative() by
  // the longer path.
  return at == line.size() && from >= 1 && from <= vertices && to >= 1 && to <= vertices &&
         length <= std::numeric_limits<int32_t>::max();
}

// A field read as an integer: an optional sign and decimal digits, nothing
// else; `huge` past 18 digits, whose value is then not kept.
struct integer_read {
  bool integer = false;
  bool huge = false;
  // Meaningful only when `integer` is true and `huge` false: "12x" leaves 12 here.
  int64_t value = 0;
};

integer_read read_integer(std::string_view text) {
  integer_read r;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  if (i == text.size()) return r;
  std::size_t digits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return r;
    // Leading zeros do not count: "007" has one digit.
    if (digits > 0 || c != '0') ++digits;
    // 18 digits stay below 10^18, so neither this sum nor the negation below can overflow 64 bits.
    if (digits <= 18) r.value = r.value * 10 + (c - '0');
  }
  r.integer = true;
  r.huge = digits > 18;
  if (negative) r.value = -r.value;
  return r;
}

bool fits_32_bits(const integer_read& r) {
  return !r.huge && r.value >= std::numeric_limits<int32_t>::min() && r.value <= std::numeric_limits<int32_t>::max();
}

std::string written(std::string_view text) { return "« " + std::string(text) + " »"; }

void error_at(format_findings& f, int64_t line, int64_t column, std::string message) {
  // The third value tells an error (true) from a warning (false), as in warn_negative().
  add_finding(f, format_finding{line, column, true, std::move(message)});
}

// The fields of a line of type `kind`, `expected` in all as `shape` shows
// them: false after saying that one is missing, at `line_end`, or one too
// many.
bool check_field_count(format_findings& f, const std::vector<field>& fields, std::size_t expected, const char* what,
                       const char* shape, int64_t line, int64_t line_end) {
  // A missing field has no column of its own, so the error points just past the end of the line.
  if (fields.size() < expected) {
    error_at(f, line, line_end, std::string(what) + " incomplète : « " + shape + " » est attendue");
    return false;
  }
  if (fields.size() > expected) {
    error_at(f, line, fields[expected].column,
             written(fields[expected].text) + " en trop : " + what + " est « " + shape + " »");
    return false;
  }
  return true;
}

// Vertex `text` of a line, an integer of 1 to `count`, or 0 after an error.
int64_t vertex_of(format_findings& f, const field& at, int32_t count, int64_t line) {
  const integer_read r = read_integer(at.text);
  if (!r.integer) {
    error_at(f, line, at.column, written(at.text) + " n'est pas un numéro de sommet (un entier est attendu)");
    return 0;
  }
  if (r.huge || r.value < 1 || r.value > count) {
    error_at(f, line, at.column,
             "sommet " + std::string(at.text) + " hors du graphe (1 à " + std::to_string(count) + ")");
    // 0 is free to mean an error, as vertices start at 1.
    return 0;
  }
  return r.value;
}

// A count of a problem line: an integer of `lowest` to 2^31 - 1, or -1
// after an error.
int64_t count_of(format_findings& f, const field& at, int64_t lowest, const char* what, int64_t line) {
  const integer_read r = read_integer(at.text);
  if (!r.integer) {
    error_at(f, line, at.column, written(at.text) + " n'est pas un entier : " + what + " est attendu");
    return -1;
  }
  // A huge number is refused here whatever its sign, before the test against `lowest`, since its
  // value was not kept.
  if (r.huge || r.value > std::numeric_limits<int32_t>::max()) {
    error_at(f, line, at.column,
             std::string(what) + " " + std::string(at.text) + " dépasse 32 bits (2147483647 au plus)");
    return -1;
  }
  if (r.value < lowest) {
    error_at(f, line, at.column,
             std::string(what) + " " + std::string(at.text) +
                 (lowest > 0 ? " : le graphe n'a aucun sommet" : " : un nombre positif ou nul est attendu"));
    return -1;
  }
  return r.value;
}

// Where the problem line stands, once read.
struct problem_line {
  int64_t line = 0;  // 0 until one is read
  int64_t count_column = 0;
  bool good = false;  // its counts are known
};

// The line "p ..." at `line`: false, after saying why, where it is not the
// first one or not of the expected shape.
bool check_problem(format_findings& f, problem_line& p, const std::vector<field>& fields, int64_t line) {
  if (p.line != 0) {
    add_finding(f,
                format_finding{line, fields[0].column, true, "deuxième ligne « p » : un fichier décrit un seul graphe",
                               p.line, 1, "la première ligne « p » est ici"});
    return false;
  }
  // Recorded before the caller checks the words and counts: a first "p" line that turns out wrong
  // still counts as the first, and a later one is reported as a second.
  p.line = line;
  return true;
}

// The type of a line that is none of `types`.
void unknown_type(format_findings& f, const field& first, const char* types, int64_t line) {
  error_at(f, line, first.column, "ligne de type " + written(first.text) + " : " + types + " est attendu");
}

void warn_negative(format_findings& f, int64_t line, int64_t column, int64_t value) {
  if (value == -1) {
    add_finding(f, format_finding{line, column, false,
                                  "longueur -1 : la matrice des valeurs la montre comme une absence d'arc, et un "
                                  "meilleur chemin de coût -1 se confond avec « non atteint »"});
  } else if (value < 0) {
    add_finding(f, format_finding{line, column, false,
                                  "longueur négative " + std::to_string(value) +
                                      " : la méthode de Dijkstra peut alors ne pas donner les meilleurs coûts"});
  }
}

// The shortest line of an arc, "a 1 2 3" and its line end: what bounds the
// arcs that a file of a given size holds.
constexpr int64_t kShortestArcLine = 8;

const char* const kGraphTypes = "c (commentaire), p (problème) ou a (arc)";
const char* const kPlaceTypes = "c (commentaire), p (problème) ou v (coordonnées d'un sommet)";

// The millionths of a degree that bound a longitude and a latitude.
constexpr int64_t kMillionths = 1000000;

}  // namespace

// A pass over the lines fills the three arc arrays in step, appending to what `dj` holds without
// clearing it. `p.good` turns true only once both counts are known; until then no arc is stored.
// The two totals of `dj` are set at the end, after the declared count has been compared with the
// arc lines met.
format_reading read_dimacs_graph(std::istream& in, graphe& dj) {
  const int64_t size = bytes_left(in);
  text_lines t = lines_of_stream(in);
  format_reading r;
  format_findings& f = r.findings;
  problem_line p;
  int32_t vertices = 0;
  int64_t declared = 0;
  int64_t arcs_read = 0;
  bool arc_before_problem = false;
  std::vector<field> fields;
  std::string_view line;
  while (next_line(t, line)) {
    int64_t from = 0;
    int64_t to = 0;
    int64_t length = 0;
    if (p.good && plain_arc(line, vertices, from, to, length)) {
      ++arcs_read;
      dj.Initial.push_back(static_cast<int32_t>(from - 1));
      dj.Val.push_back(static_cast<int32_t>(length));
      dj.Term.push_back(static_cast<int32_t>(to - 1));
      continue;
    }
    split_fields(line, fields);
    // A first field that merely begins with c, such as "cost", is skipped as a comment too.
    // front() has a byte to return, as split_fields() stores no empty field.
    if (fields.empty() || fields[0].text.front() == 'c') continue;
    const int64_t at = t.number;
    const int64_t line_end = static_cast<int64_t>(line.size()) + 1;
    if (fields[0].text == "a") {
      // One error stands for all the arcs that come too early; repeating it per line would bury
      // the rest.
      if (p.line == 0) {
        if (!arc_before_problem) {
          error_at(f, at, fields[0].column,
                   "arc avant la ligne « p sp SOMMETS ARCS » : le nombre de sommets n'est pas encore connu");
        }
        arc_before_problem = true;
        continue;
      }
      // Counted before it is judged, so that a mistaken arc is not reported a second time as
      // missing from the declared total.
      ++arcs_read;
      // After a problem line without usable counts, arcs are still checked for their number of
      // fields, but for nothing else.
      if (!check_field_count(f, fields, 4, "ligne d'arc", "a DÉPART ARRIVÉE LONGUEUR", at, line_end) || !p.good) {
        continue;
      }
      // Both ends and the length are read before the line is given up, so a single line can yield
      // three errors.
      from = vertex_of(f, fields[1], vertices, at);
      to = vertex_of(f, fields[2], vertices, at);
      const integer_read w = read_integer(fields[3].text);
      if (!w.integer) {
        error_at(f, at, fields[3].column,
                 written(fields[3].text) + " n'est pas un entier : la longueur de l'arc est attendue");
        continue;
      }
      if (!fits_32_bits(w)) {
        error_at(f, at, fields[3].column,
                 written(fields[3].text) + " dépasse 32 bits : une longueur va de -2147483648 à 2147483647");
        continue;
      }
      if (from == 0 || to == 0) continue;
      warn_negative(f, at, fields[3].column, w.value);
      dj.Initial.push_back(static_cast<int32_t>(from - 1));
      dj.Val.push_back(static_cast<int32_t>(w.value));
      dj.Term.push_back(static_cast<int32_t>(to - 1));
      continue;
    }
    if (fields[0].text != "p") {
      unknown_type(f, fields[0], kGraphTypes, at);
      continue;
    }
    if (!check_problem(f, p, fields, at)) continue;
    // A lone "p" has no second field and goes on to the field count, which calls it incomplete.
    if (fields.size() >= 2 && fields[1].text != "sp") {
      error_at(f, at, fields[1].column,
               "problème " + written(fields[1].text) +
                   " au lieu de « sp » : un graphe de plus courts chemins est "
                   "attendu");
      continue;
    }
    if (!check_field_count(f, fields, 4, "ligne « p »", "p sp SOMMETS ARCS", at, line_end)) continue;
    // Both counts are read before either is tested, so that both mistakes are said.
    const int64_t n = count_of(f, fields[2], 1, "nombre de sommets", at);
    const int64_t m = count_of(f, fields[3], 0, "nombre d'arcs", at);
    if (n < 0 || m < 0) continue;
    p.good = true;
    p.count_column = fields[3].column;
    vertices = static_cast<int32_t>(n);
    declared = m;
    // The declared count is not taken at its word for memory: a stream of 800 bytes gets room for
    // at most 101 arcs, whatever it declares. Where `size` is negative, the cap is 2^20. The
    // arrays can still grow past this.
    const int64_t room = size < 0 ? std::min<int64_t>(m, int64_t{1} << 20) : std::min(m, size / kShortestArcLine + 1);
    dj.Initial.reserve(static_cast<std::size_t>(room));
    dj.Val.reserve(static_cast<std::size_t>(room));
    dj.Term.reserve(static_cast<std::size_t>(room));
  }
  if (p.line == 0 && !arc_before_problem) {
    error_at(f, 0, 0, "pas de ligne « p sp SOMMETS ARCS » : le fichier ne décrit aucun graphe");
  }
  // Arcs before the problem line were not counted, so a comparison would mislead then. Otherwise 5
  // arcs declared and 4 arc lines met give an error at the declared count.
  if (p.good && !arc_before_problem && arcs_read != declared) {
    error_at(f, p.line, p.count_column,
             "arcs déclarés : " + std::to_string(declared) + ", arcs lus : " + std::to_string(arcs_read));
  }
  // The mismatch above belongs to the problem line but is found last.
  put_in_file_order(f);
  dj.nbSommets = vertices;
  // The declared count, not the number of arcs stored, which mistaken lines can make smaller.
  dj.nbArcs = static_cast<int32_t>(p.good ? declared : 0);
  return r;
}

// A vertex goes from unplaced to placed once, tracked in `placed_on`, which serves both to refuse
// a second place and to list at the end the vertices without one. Vertex numbers are judged
// against `vertex_count`, the graph's own, not against the count the file gives.
format_reading read_dimacs_places(std::istream& in, int32_t vertex_count) {
  text_lines t = lines_of_stream(in);
  format_reading r;
  format_findings& f = r.findings;
  const auto n = static_cast<std::size_t>(std::max(vertex_count, 0));
  std::vector<vertex_place> places(n);
  // Per vertex, the line that placed it, 0 for none yet (saturated where
  // the file has more lines than 32 bits count).
  std::vector<uint32_t> placed_on(n, 0);
  problem_line p;
  bool place_before_problem = false;
  std::vector<field> fields;
  std::string_view line;
  while (next_line(t, line)) {
    split_fields(line, fields);
    if (fields.empty() || fields[0].text.front() == 'c') continue;
    const int64_t at = t.number;
    const int64_t line_end = static_cast<int64_t>(line.size()) + 1;
    if (fields[0].text == "v") {
      if (p.line == 0) {
        if (!place_before_problem) {
          error_at(f, at, fields[0].column, "coordonnées avant la ligne « p aux sp co SOMMETS »");
        }
        place_before_problem = true;
        continue;
      }
      if (!check_field_count(f, fields, 4, "ligne de coordonnées", "v SOMMET X Y", at, line_end)) {
        // The vertex has its line, mistaken: it is not said again to have none.
        const integer_read v = fields.size() > 1 ? read_integer(fields[1].text) : integer_read{};
        // Marked only if still free, so that an earlier line stays known as the first.
        if (v.integer && !v.huge && v.value >= 1 && v.value <= vertex_count &&
            placed_on[static_cast<std::size_t>(v.value - 1)] == 0) {
          placed_on[static_cast<std::size_t>(v.value - 1)] =
              static_cast<uint32_t>(std::min<int64_t>(at, std::numeric_limits<uint32_t>::max()));
        }
        continue;
      }
      const int64_t v = vertex_of(f, fields[1], vertex_count, at);
      const char* const axes[] = {"la longitude (x)", "la latitude (y)"};
      // Limits in millionths let the test be made on integers, before any division.
      const int64_t limits[] = {static_cast<int64_t>(kMaxLongitude) * kMillionths,
                                static_cast<int64_t>(kMaxLatitude) * kMillionths};
      double degrees[2] = {0, 0};
      // A wrong vertex does not stop the loop: its coordinates are still checked and their
      // mistakes said.
      bool good = v != 0;
      for (std::size_t a = 0; a < 2; ++a) {
        const field& c = fields[2 + a];
        const integer_read value = read_integer(c.text);
        if (!value.integer) {
          error_at(f, at, c.column,
                   written(c.text) + " n'est pas un entier : " + axes[a] + " en millionièmes de degré est attendue");
          good = false;
        } else if (value.huge || value.value < -limits[a] || value.value > limits[a]) {
          error_at(f, at, c.column,
                   std::string(axes[a]) + " " + std::string(c.text) + " est hors de -" + std::to_string(limits[a]) +
                       " à " + std::to_string(limits[a]) + " (des millionièmes de degré sont attendus)");
          good = false;
        } else {
          degrees[a] = static_cast<double>(value.value) / static_cast<double>(kMillionths);
        }
      }
      if (v == 0) continue;
      const auto k = static_cast<std::size_t>(v - 1);
      // The first place wins; the second is reported and dropped.
      if (placed_on[k] != 0) {
        format_finding twice{at, fields[1].column, true, "sommet " + std::to_string(v) + " placé deux fois"};
        // A saturated entry no longer tells the real line, so the note is left out.
        if (placed_on[k] != std::numeric_limits<uint32_t>::max()) {
          twice.note_line = placed_on[k];
          twice.note_column = 1;
          twice.note = "sa première place est donnée ici";
        }
        add_finding(f, std::move(twice));
        continue;
      }
      // Set even where a coordinate was wrong, so that the vertex is not also listed as having
      // none.
      placed_on[k] = static_cast<uint32_t>(std::min<int64_t>(at, std::numeric_limits<uint32_t>::max()));
      if (good) places[k] = vertex_place{degrees[0], degrees[1]};
      continue;
    }
    if (fields[0].text != "p") {
      unknown_type(f, fields[0], kPlaceTypes, at);
      continue;
    }
    if (!check_problem(f, p, fields, at)) continue;
    // Four words are enough here; a missing or extra count is left to check_field_count(), whose
    // message is more exact.
    const bool shaped =
        fields.size() >= 4 && fields[1].text == "aux" && fields[2].text == "sp" && fields[3].text == "co";
    if (!shaped) {
      error_at(f, at, fields[0].column, "ligne « p aux sp co SOMMETS » attendue pour des coordonnées");
      continue;
    }
    if (!check_field_count(f, fields, 5, "ligne « p »", "p aux sp co SOMMETS", at, line_end)) continue;
    const int64_t count = count_of(f, fields[4], 1, "nombre de sommets", at);
    if (count >= 0 && count != vertex_count) {
      error_at(f, at, fields[4].column,
               std::to_string(count) + " sommets placés, le graphe en a " + std::to_string(vertex_count) +
                   " : ces coordonnées sont celles d'un autre graphe");
    }
  }
  if (p.line == 0 && !place_before_problem) {
    error_at(f, 0, 0, "pas de ligne « p aux sp co SOMMETS » : le fichier ne donne aucune coordonnée");
  } else if (p.line != 0) {
    // Only with a problem line read: without one, the error already given explains why vertices
    // have no place.
    std::vector<std::size_t> missing;
    for (std::size_t k = 0; k < n; ++k) {
      if (placed_on[k] == 0) missing.push_back(k + 1);
    }
    if (!missing.empty()) {
      std::string list;
      // Twelve missing vertices give ten numbers and then "…", with the full count in front.
      for (std::size_t i = 0; i < missing.size() && i < 10; ++i) {
        list += (i > 0 ? ", " : "") + std::to_string(missing[i]);
      }
      if (missing.size() > 10) list += "…";
      error_at(f, 0, 0,
               "sans coordonnées : " +
                   (missing.size() == 1 ? std::string("le sommet ") : counted(missing.size(), "sommet") + " : ") +
                   list);
    }
  }
  r.names.places = std::move(places);
  return r;
}
