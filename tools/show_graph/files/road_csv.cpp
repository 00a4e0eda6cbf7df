#include "files/road_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "files/text_lines.h"
#include "files/town_table.h"
#include "model/name_rules.h"
#include "model/wording.h"

namespace {

// A cell of a row: its text without the blanks around it and without its
// quotes, and the column of its first byte (of where it would be, for an
// empty one).
struct cell {
  std::string_view text;
  int64_t column = 1;
  bool quoted = false;
};

// A fault in the quoting of a row, which makes its cells unknown.
struct quote_fault {
  int64_t column = 0;
  std::string message;
};

bool is_blank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

bool blank_line(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The separator of a table whose first row is `line`: a tab, ';' or ',',
// the first of these that the row holds outside quotes, ',' if none.
char separator_of(std::string_view line) {
  bool quoted = false;
  bool semicolon = false;
  bool comma = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\t') return '\t';
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
  }
  return semicolon ? ';' : ',';
}

// Splits `line` into `cells` at `separator`, the text of quoted cells kept
// in `unquoted` (whose strings do not move as it grows). Returns false, with
// `fault` set, where a quote is left open or followed by more than blanks.
bool split_cells(std::string_view line, char separator, std::vector<cell>& cells, std::deque<std::string>& unquoted,
                 quote_fault& fault) {
  cells.clear();
  std::size_t used = 0;  // strings of `unquoted` taken by this row
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    const std::size_t cell_start = i;
    while (i < n && is_blank(line[i], separator)) ++i;
    if (i < n && line[i] == '"') {
      if (used == unquoted.size()) unquoted.emplace_back();
      std::string& text = unquoted[used++];
      text.clear();
      std::size_t j = i + 1;
      while (j < n && !(line[j] == '"' && (j + 1 == n || line[j + 1] != '"'))) {
        text += line[j];
        j += line[j] == '"' ? 2 : 1;
      }
      if (j == n) {
        fault = {static_cast<int64_t>(i) + 1,
                 "guillemet ouvert jusqu'à la fin de la ligne : une cellule ne peut pas "
                 "tenir sur deux lignes"};
        return false;
      }
      cells.push_back(cell{text, static_cast<int64_t>(i) + 1, true});
      ++j;
      while (j < n && is_blank(line[j], separator)) ++j;
      if (j < n && line[j] != separator) {
        fault = {static_cast<int64_t>(j) + 1,
                 "« " + std::string(1, line[j]) + " » après le guillemet qui ferme la cellule : le séparateur « " +
                     std::string(separator == '\t' ? "tabulation" : std::string(1, separator)) + " » est attendu"};
        return false;
      }
      if (j == n) return true;
      i = j + 1;
      continue;
    }
    const std::size_t stop = std::min(line.find(separator, i), n);
    std::size_t last = stop;
    while (last > i && is_blank(line[last - 1], separator)) --last;
    cells.push_back(cell{line.substr(i, last - i), static_cast<int64_t>(last == i ? cell_start : i) + 1, false});
    if (stop == n) return true;
    i = stop + 1;
  }
}

bool has_digit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How a distance cell reads.
enum class distance_shape { integer, fraction, not_a_number, beyond_32_bits };

struct distance_read {
  distance_shape shape = distance_shape::not_a_number;
  int32_t value = 0;
  std::size_t decimals = 0;  // digits after the decimal mark
};

// An optional sign, decimal digits, and optionally a decimal mark ('.' or
// ',') and digits: an integer if the decimals are zeros.
distance_read read_distance(std::string_view text) {
  distance_read d;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  const std::size_t digits_from = i;
  uint64_t value = 0;
  bool huge = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    if (value > (uint64_t{1} << 32)) {
      huge = true;
      value = uint64_t{1} << 32;
    }
  }
  if (i == digits_from) return d;
  bool fraction = false;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    const std::size_t decimals_from = ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) fraction = fraction || text[i] != '0';
    d.decimals = i - decimals_from;
    if (d.decimals == 0) return d;
  }
  if (i != text.size()) return d;
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (huge || value > limit) {
    d.shape = distance_shape::beyond_32_bits;
  } else if (fraction) {
    d.shape = distance_shape::fraction;
  } else {
    d.shape = distance_shape::integer;
    d.value = negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
  }
  return d;
}

// What a user can do with a distance of `decimals` decimals.
std::string fraction_advice(std::string_view text, std::size_t decimals) {
  const char* const units[] = {"dixièmes", "centièmes", "millièmes"};
  std::string advice = "arrondissez-la";
  if (decimals >= 1 && decimals <= 3) {
    std::string scaled;
    for (const char c : text) {
      if (c != '.' && c != ',') scaled += c;
    }
    const std::size_t lead = scaled.find_first_not_of("+-0");
    const std::string sign = !scaled.empty() && scaled[0] == '-' ? "-" : "";
    scaled = lead == std::string::npos ? "0" : sign + scaled.substr(lead);
    advice += ", ou écrivez toutes les distances en " + std::string(units[decimals - 1]) + " (" + scaled + ")";
  }
  return advice;
}

// The decimal number `text`, whose decimal mark may be a comma ("4,84").
std::optional<double> decimal_number(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return coordinate(text);
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  return coordinate(pointed);
}

// "4.84": a coordinate as short as it reads back.
std::string number_text(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("?");
}

// Where a town's place was first given; `mistaken` where only a mistaken
// one was, which is not said again to be missing.
struct placed_at {
  int64_t line = 0;
  int64_t column = 0;
  bool mistaken = false;
};

// The two towns of a row, in the words of its messages.
const char* const kTownWords[] = {"la ville de départ", "la ville d'arrivée"};
const char* const kTownMissing[] = {"ville de départ manquante", "ville d'arrivée manquante"};

// The state of a reading.
struct csv_reading {
  format_reading result;
  town_table towns;
  std::vector<vertex_place> places;  // per town where any place is given; NaN x where none is yet
  std::vector<placed_at> first_place;
  bool any_place = false;
  bool any_row = false;
};

void error_at(csv_reading& r, int64_t line, int64_t column, std::string message) {
  add_finding(r.result.findings, format_finding{line, column, true, std::move(message)});
}

// The number of the town of cell `c`, of hash `hash`, checked, or -1
// after an error.
int32_t town_of(csv_reading& r, const cell& c, uint32_t hash, std::size_t which, int64_t line) {
  const std::size_t bad = first_invalid_utf8(c.text);
  const int64_t shift = c.quoted ? 1 : 0;
  if (bad != std::string_view::npos) {
    error_at(r, line, c.column + shift + static_cast<int64_t>(bad),
             std::string("le nom de ") + kTownWords[which] +
                 " n'est pas du texte UTF-8 valide (le tableur peut enregistrer le fichier en UTF-8)");
    return -1;
  }
  if (const control_character control = first_control(c.text); control.at != std::string_view::npos) {
    error_at(r, line, c.column + shift + static_cast<int64_t>(control.at),
             "caractère de contrôle " + code_of(control.code) + " dans le nom de " + kTownWords[which]);
    return -1;
  }
  const int32_t town = number_of_town(r.towns, c.text, hash);
  if (town < 0) {
    error_at(r, line, c.column,
             "plus de " + std::to_string(kMaxTowns) + " villes : le nombre de sommets d'un graphe tient en 32 bits");
  }
  return town;
}

// The place that cells `at` and `at + 1` give, if they give one; false
// after an error.
bool read_place(csv_reading& r, const std::vector<cell>& cells, std::size_t at, std::size_t which, int64_t line,
                int64_t line_end, std::optional<vertex_place>& place) {
  const bool has_x = at < cells.size() && !cells[at].text.empty();
  const bool has_y = at + 1 < cells.size() && !cells[at + 1].text.empty();
  if (!has_x && !has_y) return true;
  const char* const axes[] = {"la longitude (x)", "la latitude (y)"};
  const double limits[] = {kMaxLongitude, kMaxLatitude};
  if (!has_x || !has_y) {
    const std::size_t missing = has_x ? at + 1 : at;
    error_at(r, line, missing < cells.size() ? cells[missing].column : line_end,
             std::string(axes[has_x ? 1 : 0]) + " de " + kTownWords[which] + " manque : x et y vont ensemble");
    return false;
  }
  double values[2] = {0, 0};
  bool good = true;
  for (std::size_t a = 0; a < 2; ++a) {
    const cell& c = cells[at + a];
    const std::optional<double> value = decimal_number(c.text);
    if (!value) {
      error_at(r, line, c.column,
               "« " + std::string(c.text) + " » n'est pas un nombre : " + axes[a] + " de " + kTownWords[which] +
                   " est attendue");
      good = false;
    } else if (std::fabs(*value) > limits[a]) {
      error_at(r, line, c.column,
               std::string(axes[a]) + " " + std::string(c.text) + " est hors de -" +
                   std::to_string(static_cast<int>(limits[a])) + " à " + std::to_string(static_cast<int>(limits[a])));
      good = false;
    } else {
      values[a] = *value;
    }
  }
  if (good) place = vertex_place{values[0], values[1]};
  return good;
}

// Gives `town` the place `place`, first given at `line`, `column`, unless it
// has another; false after an error.
// Makes room for the place of `town`.
void make_place_room(csv_reading& r, std::size_t town) {
  if (r.places.size() <= town) {
    r.places.resize(r.towns.names.size(), vertex_place{std::numeric_limits<double>::quiet_NaN(), 0});
    r.first_place.resize(r.towns.names.size());
  }
  r.any_place = true;
}

bool set_place(csv_reading& r, int32_t town, const vertex_place& place, int64_t line, int64_t column) {
  const auto t = static_cast<std::size_t>(town);
  make_place_room(r, t);
  vertex_place& held = r.places[t];
  if (std::isnan(held.x)) {
    held = place;
    r.first_place[t] = placed_at{line, column};
    return true;
  }
  if (held.x == place.x && held.y == place.y) return true;
  add_finding(r.result.findings,
              format_finding{line, column, true,
                             "« " + r.towns.names[t] + " » placée ailleurs plus haut, en " + number_text(held.x) + " " +
                                 number_text(held.y) + " : une ville a une seule place",
                             r.first_place[t].line, r.first_place[t].column, "sa première place est donnée ici"});
  return false;
}

// The mistakes that make the cell count of a row wrong; false after one.
bool check_cell_count(csv_reading& r, const std::vector<cell>& cells, char separator, int64_t line) {
  if (separator == ',' && cells.size() == 4 && !cells[2].quoted && !cells[3].quoted && all_digits(cells[2].text) &&
      all_digits(cells[3].text)) {
    error_at(r, line, cells[2].column,
             "« " + std::string(cells[2].text) + "," + std::string(cells[3].text) +
                 " » : une virgule décimale dans un fichier séparé par des virgules coupe la distance en deux "
                 "cellules (mettez-la entre guillemets, ou séparez les cellules par des points-virgules)");
    return false;
  }
  if (cells.size() > 7) {
    error_at(r, line, cells[7].column,
             "cellule en trop : une route a 3 cellules (départ, arrivée, distance), ou 7 avec x et y de chaque "
             "ville");
    return false;
  }
  return true;
}

// Reads the road of row `cells` at line `line`, whose end is at column
// `line_end`.
void read_row(csv_reading& r, graphe& dj, const std::vector<cell>& cells, char separator, int64_t line,
              int64_t line_end) {
  r.any_row = true;
  if (!check_cell_count(r, cells, separator, line)) return;
  // A row cut short: what it lacks, in one error.
  if (cells.size() < 3) {
    error_at(r, line, line_end, cells.size() < 2 ? "ville d'arrivée et distance manquantes" : "distance manquante");
    return;
  }
  bool good = true;
  int32_t towns[2] = {-1, -1};
  const uint32_t hashes[2] = {town_hash(cells[0].text), town_hash(cells[1].text)};
  for (std::size_t k = 0; k < 2; ++k) {
    if (cells[k].text.empty()) {
      error_at(r, line, cells[k].column, kTownMissing[k]);
      good = false;
      continue;
    }
    towns[k] = town_of(r, cells[k], hashes[k], k, line);
    good = good && towns[k] >= 0;
  }
  distance_read d;
  if (cells[2].text.empty()) {
    error_at(r, line, cells[2].column, "distance manquante");
    good = false;
  } else {
    const cell& c = cells[2];
    d = read_distance(c.text);
    const auto written = [&c] { return "« " + std::string(c.text) + " »"; };
    switch (d.shape) {
      case distance_shape::integer: break;
      case distance_shape::not_a_number:
        error_at(r, line, c.column, written() + " n'est pas un nombre : la distance est attendue");
        break;
      case distance_shape::fraction:
        error_at(r, line, c.column,
                 written() + " n'est pas une distance entière : les valeurs du graphe sont des entiers ; " +
                     fraction_advice(c.text, d.decimals));
        break;
      case distance_shape::beyond_32_bits:
        error_at(r, line, c.column, written() + " dépasse 32 bits : une distance va de -2147483648 à 2147483647");
        break;
    }
    good = good && d.shape == distance_shape::integer;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    std::optional<vertex_place> place;
    if (!read_place(r, cells, 3 + 2 * k, k, line, line_end, place)) {
      good = false;
      if (towns[k] >= 0) {
        make_place_room(r, static_cast<std::size_t>(towns[k]));
        r.first_place[static_cast<std::size_t>(towns[k])].mistaken = true;
      }
    } else if (place && towns[k] >= 0 && !set_place(r, towns[k], *place, line, cells[3 + 2 * k].column)) {
      good = false;
    }
  }
  if (!good) return;
  if (dj.Initial.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    error_at(r, line, 1, "plus de 2147483647 routes : le nombre d'arcs d'un graphe tient en 32 bits");
    return;
  }
  if (d.value == -1) {
    add_finding(r.result.findings,
                format_finding{line, cells[2].column, false,
                               "distance -1 : la matrice des valeurs la montre comme une absence d'arc, et un "
                               "meilleur chemin de coût -1 se confond avec « non atteint »"});
  } else if (d.value < 0) {
    add_finding(r.result.findings,
                format_finding{line, cells[2].column, false,
                               "distance négative " + std::to_string(d.value) +
                                   " : la méthode de Dijkstra peut alors ne pas donner les meilleurs coûts"});
  }
  dj.Initial.push_back(towns[0]);
  dj.Val.push_back(d.value);
  dj.Term.push_back(towns[1]);
}

// The towns without a place, where others have one: a finding of the whole
// file.
void check_every_place(csv_reading& r) {
  r.places.resize(r.towns.names.size(), vertex_place{std::numeric_limits<double>::quiet_NaN(), 0});
  r.first_place.resize(r.towns.names.size());
  std::vector<std::size_t> missing;
  for (std::size_t t = 0; t < r.places.size(); ++t) {
    if (std::isnan(r.places[t].x) && !r.first_place[t].mistaken) missing.push_back(t);
  }
  if (missing.empty()) return;
  std::string list;
  for (std::size_t i = 0; i < missing.size() && i < 10; ++i) {
    list += (i > 0 ? ", « " : "« ") + r.towns.names[missing[i]] + " »";
  }
  if (missing.size() > 10) list += "…";
  add_finding(r.result.findings,
              format_finding{0, 0, true,
                             (missing.size() == 1 ? std::string("une ville") : counted(missing.size(), "ville")) +
                                 " sans coordonnées alors que d'autres en ont : " + list});
}

// Reserves room for the arcs of the whole file, estimated from the bytes a
// row took so far: the arrays then grow once.
void reserve_rows(graphe& dj, int64_t size, uint64_t bytes_read) {
  if (size <= 0 || bytes_read == 0 || dj.Initial.empty()) return;
  const double per_row = static_cast<double>(bytes_read) / static_cast<double>(dj.Initial.size());
  const auto rows = static_cast<std::size_t>(std::min(static_cast<double>(size) / per_row * 1.05 + 16,
                                                      static_cast<double>(std::numeric_limits<int32_t>::max())));
  dj.Initial.reserve(rows);
  dj.Val.reserve(rows);
  dj.Term.reserve(rows);
}

// Rows read before the arrays are given room for the whole file.
constexpr std::size_t kRowsBeforeReserve = 4096;

// Lines taken from the file before they are read: their towns' memory is
// asked for first, so that the searches of many towns wait for it
// together rather than one after the other. On a large table the towns are
// met in no order, and each search would otherwise wait twice, for its slot
// and for the name the slot leads to.
constexpr std::size_t kLinesAhead = 64;

struct line_ahead {
  std::size_t begin = 0;  // in the text of the lines
  std::size_t size = 0;
  int64_t number = 0;
};

struct lines_ahead {
  std::string text;
  std::vector<line_ahead> lines;
};

// Takes the next kLinesAhead lines of `t`, fewer at its end, into `batch`,
// the byte order mark of the first line left out; false when none is left.
bool take_lines(text_lines& t, lines_ahead& batch) {
  batch.text.clear();
  batch.lines.clear();
  std::string_view line;
  while (batch.lines.size() < kLinesAhead && next_line(t, line)) {
    if (t.number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    batch.lines.push_back(line_ahead{batch.text.size(), line.size(), t.number});
    batch.text += line;
  }
  return !batch.lines.empty();
}

// Asks for the memory of the towns of the lines of `batch`: their slots,
// then the names those slots lead to. Sets `separator` from the first line
// that is not blank, if it is not set yet.
void fetch_towns_ahead(const town_table& towns, const lines_ahead& batch, char& separator, std::vector<cell>& cells,
                       std::deque<std::string>& unquoted) {
  uint32_t hashes[2 * kLinesAhead];
  std::size_t count = 0;
  for (const line_ahead& at : batch.lines) {
    const std::string_view line = std::string_view(batch.text).substr(at.begin, at.size);
    if (blank_line(line)) continue;
    if (separator == 0) separator = separator_of(line);
    quote_fault fault;
    if (!split_cells(line, separator, cells, unquoted, fault) || cells.size() < 2) continue;
    for (std::size_t k = 0; k < 2; ++k) {
      hashes[count] = town_hash(cells[k].text);
      fetch_town_slot(towns, hashes[count++]);
    }
  }
  for (std::size_t i = 0; i < count; ++i) fetch_town_name(towns, hashes[i]);
}

}  // namespace

format_reading read_road_csv(std::istream& in, graphe& dj) {
  const int64_t size = bytes_left(in);
  text_lines t = lines_of_stream(in);
  csv_reading r;
  std::vector<cell> cells;
  std::deque<std::string> unquoted;
  lines_ahead batch;
  char separator = 0;
  bool first_row = true;
  bool reserved = false;
  while (take_lines(t, batch)) {
    fetch_towns_ahead(r.towns, batch, separator, cells, unquoted);
    for (const line_ahead& at : batch.lines) {
      const std::string_view line = std::string_view(batch.text).substr(at.begin, at.size);
      if (blank_line(line)) continue;
      quote_fault fault;
      const bool split = split_cells(line, separator, cells, unquoted, fault);
      const bool header = first_row && split && cells.size() >= 3 && !has_digit(cells[2].text);
      first_row = false;
      if (header) continue;
      if (!split) {
        r.any_row = true;
        error_at(r, at.number, fault.column, fault.message);
        continue;
      }
      while (cells.size() > 3 && cells.back().text.empty() && !cells.back().quoted) cells.pop_back();
      read_row(r, dj, cells, separator, at.number, static_cast<int64_t>(line.size()) + 1);
      if (!reserved && dj.Initial.size() >= kRowsBeforeReserve) {
        reserved = true;
        reserve_rows(dj, size, bytes_given(t));
      }
    }
  }
  if (!r.any_row) {
    error_at(r, 0, 0, "aucune route : une ligne « départ, arrivée, distance » est attendue");
  }
  if (r.any_place) check_every_place(r);
  dj.nbSommets = static_cast<int32_t>(r.towns.names.size());
  dj.nbArcs = static_cast<int32_t>(dj.Initial.size());
  r.result.names.names = std::move(r.towns.names);
  if (r.any_place) r.result.names.places = std::move(r.places);
  return std::move(r.result);
}
