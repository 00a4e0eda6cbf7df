#include "description_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "description_walk.h"
#include "main.h"
#include "tokens.h"

namespace graphe_internal {

namespace {

// Bytes of a token shown in a message.
constexpr std::size_t kShownBytes = 40;

// What a number gives, as messages name it.
struct role {
  const char* name;
  const char* read_as;  // "lu", agreed with the name
};
constexpr role kVertexCount{"nombre de sommets", "lu"};
constexpr role kArcCount{"nombre d'arcs", "lu"};
constexpr role kInitial{"sommet de départ", "lu"};
constexpr role kValue{"valeur", "lue"};
constexpr role kTerminal{"sommet d'arrivée", "lu"};

struct position {
  int64_t ligne = 0;
  int64_t colonne = 0;
};

enum class number_shape { plain, not_plain, beyond_32_bits };

// A plain integer is an optional sign and one or more decimal digits, and
// nothing else; token_value() reads it exactly unless it is beyond 32 bits.
number_shape shape_of(std::string_view token, int32_t value) {
  std::size_t i = !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
  if (i == token.size()) return number_shape::not_plain;
  for (; i < token.size(); ++i) {
    if (static_cast<unsigned char>(token[i]) - unsigned{'0'} > 9) return number_shape::not_plain;
  }
  if (value != INT32_MAX && value != INT32_MIN) return number_shape::plain;
  // At a bound: beyond it if the digits, without leading zeros, say more.
  std::size_t first = token[0] == '+' || token[0] == '-' ? 1 : 0;
  while (first + 1 < token.size() && token[first] == '0') ++first;
  const std::string_view digits = token.substr(first);
  const std::string_view bound = value == INT32_MAX ? "2147483647" : "2147483648";
  return digits.size() > bound.size() || (digits.size() == bound.size() && digits > bound)
             ? number_shape::beyond_32_bits
             : number_shape::plain;
}

// The token between French quotes, at most kShownBytes of it, with control
// bytes written as \xHH so that a message stays on one line.
std::string quoted(std::string_view token) {
  std::string text = "« ";
  for (std::size_t i = 0; i < token.size() && i < kShownBytes; ++i) {
    const auto c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    } else {
      text += static_cast<char>(c);
    }
  }
  if (token.size() > kShownBytes) text += "…";
  return text + " »";
}

std::string vertex_range(int32_t nbSommets) {
  if (nbSommets <= 0) return "le graphe n'a aucun sommet";
  return "0 à " + std::to_string(nbSommets - 1);
}

// The count tokens before "nb_arc" or "graphe": how many, where the first
// extra one is, and the last one, which gives the count.
struct count_tokens {
  uint64_t seen = 0;
  position first_extra;
  position last_at;
  std::string last_text;  // quoted
  number_shape last_shape = number_shape::plain;
  int32_t last_value = 0;
};

// The steps that judge the file: each finding is noted where its token lies,
// and those that need the whole file (the arc count, "FIN") at the end.
struct check_steps {
  token_source& src;  // its `lines` counts the line ends
  verification& v;
  std::array<std::size_t, nbGenresConstat> kept;
  count_tokens vertices;
  count_tokens arcs;             // last_at: the arc count token, or "nb_arc" without one
  position first_past_declared;  // of the arc at position nbArcs, once read
  uint64_t arcs_begun;           // the one being read included
};

position at(check_steps& s, uint64_t offset) {
  line_count& lines = *s.src.lines;
  if (offset > lines.counted) count_line_ends(lines, s.src, offset);
  return position{static_cast<int64_t>(lines.line_ends + 1), static_cast<int64_t>(offset - lines.line_start + 1)};
}
position here(check_steps& s, std::string_view token) { return at(s, token_offset(s.src, token)); }
position end_of_input(check_steps& s) { return at(s, s.src.loaded); }

position located(check_steps& /*s*/, position where) { return where; }
position located(check_steps& s, std::string_view current_token) { return here(s, current_token); }

// Counts the finding and keeps it unless nbConstatsParGenre of its kind are kept
// already. `where` is a position, or the current token. The message, and the
// position of the current token, are made only for a finding kept: counting
// the line ends up to every token would cost more than reading the file.
template <typename Where, typename Message>
void note(check_steps& s, genreConstat genre, bool erreur, Where where, Message message) {
  ++(erreur ? s.v.nbErreurs : s.v.nbAvertissements);
  const auto kind = static_cast<std::size_t>(genre);
  if (s.kept[kind] == nbConstatsParGenre) {
    ++s.v.nbOmis[kind];
    return;
  }
  ++s.kept[kind];
  const position p = located(s, where);
  s.v.constats.push_back(constat{p.ligne, p.colonne, erreur, genre, message()});
}

// `text` is the token quoted.
template <typename Where>
void check_shape(check_steps& s, number_shape shape, const std::string& text, int32_t value, const role& what,
                 Where where) {
  const auto read_as = [&] { return std::string(what.name) + " " + what.read_as + " comme " + std::to_string(value); };
  if (shape == number_shape::not_plain) {
    note(s, genreConstat::pasUnEntier, true, where, [&] { return text + " n'est pas un entier : " + read_as(); });
  } else if (shape == number_shape::beyond_32_bits) {
    note(s, genreConstat::hors32Bits, true, where, [&] { return text + " dépasse 32 bits : " + read_as(); });
  }
}

// An arc token, judged as it is read.
void check_number(check_steps& s, std::string_view token, int32_t value, const role& what) {
  const number_shape shape = shape_of(token, value);
  if (shape == number_shape::plain) return;
  const std::string text = token == "FIN" ? "« FIN » au milieu d'un arc" : quoted(token);
  check_shape(s, shape, text, value, what, token);
}

void check_vertex(check_steps& s, std::string_view token, int32_t vertex, const role& what) {
  if (vertex >= 0 && vertex < s.v.nbSommets) return;
  note(s, genreConstat::sommetHorsGraphe, true, token, [&] {
    return std::string(what.name) + " " + std::to_string(vertex) + " hors du graphe (" + vertex_range(s.v.nbSommets) +
           ") : l'arc est ignoré par les matrices et les meilleurs chemins";
  });
}

// Count tokens are few: each is kept, position included, until the run ends.
void count_token(check_steps& s, count_tokens& c, std::string_view token) {
  ++c.seen;
  const position where = here(s, token);
  if (c.seen == 2) c.first_extra = where;
  c.last_at = where;
  c.last_value = token_value(token);
  c.last_shape = shape_of(token, c.last_value);
  c.last_text = quoted(token);
}

// Judges a run of count tokens once it has ended; `marker` is the word that
// ends the run.
void close_count(check_steps& s, const count_tokens& c, const role& what, const char* marker, position marker_at) {
  if (c.seen == 0) {
    note(s, genreConstat::compteAbsent, true, marker_at,
         [&] { return std::string("aucun ") + what.name + " avant « " + marker + " »"; });
    return;
  }
  if (c.seen > 1) {
    note(s, genreConstat::jetonsEnTrop, true, c.first_extra, [&] {
      return std::to_string(c.seen) + " jetons avant « " + marker + " » au lieu d'un : le dernier, " + c.last_text +
             ", donne le " + what.name + " " + std::to_string(c.last_value);
    });
  }
  check_shape(s, c.last_shape, c.last_text, c.last_value, what, c.last_at);
}

void close_vertex_count(check_steps& s, position marker_at) {
  close_count(s, s.vertices, kVertexCount, "nb_arc", marker_at);
  if (s.vertices.seen > 0 && s.v.nbSommets <= 0) {
    note(s, genreConstat::sommetsNonPositif, true, s.vertices.last_at,
         [&] { return "nombre de sommets " + std::to_string(s.v.nbSommets) + " : le graphe n'a aucun sommet"; });
  }
}

// The position among the arcs read of the first one past the count declared:
// nbArcs, or 0 if that is negative.
uint64_t past_declared(const check_steps& s) { return s.v.nbArcs > 0 ? static_cast<uint64_t>(s.v.nbArcs) : 0; }

void check_arc_count(check_steps& s) {
  const uint64_t declared = past_declared(s);
  if (s.v.nbArcs >= 0 && declared == s.v.nbArcsLus) return;
  note(s, genreConstat::nbArcsDifferent, true, s.arcs.last_at, [&] {
    std::string text =
        "arcs déclarés : " + std::to_string(s.v.nbArcs) + ", arcs lus : " + std::to_string(s.v.nbArcsLus);
    if (s.v.nbArcsLus > declared) {
      text += " ; ceux à partir de la ligne " + std::to_string(s.first_past_declared.ligne) +
              " sont dans les matrices mais ignorés par les meilleurs chemins";
    }
    return text;
  });
}

void ends_early(check_steps& s, const char* where) {
  note(s, genreConstat::finPrematuree, true, end_of_input(s),
       [&] { return std::string("le fichier se termine ") + where; });
}

void label(check_steps& /*s*/, token_place /*place*/) {}
void echo(check_steps& /*s*/, bool /*found*/, std::string_view /*token*/) {}

void vertex_count(check_steps& s, std::string_view token) {
  count_token(s, s.vertices, token);
  s.v.nbSommetsLu = true;
  s.v.nbSommets = s.vertices.last_value;
}

void at_nb_arc(check_steps& s, std::string_view token) {
  s.v.nbArcsLu = true;
  s.v.nbArcs = 0;
  s.arcs.last_at = here(s, token);
  close_vertex_count(s, s.arcs.last_at);
}

void arc_count(check_steps& s, std::string_view token) {
  count_token(s, s.arcs, token);
  s.v.nbArcs = s.arcs.last_value;
}

void at_graphe(check_steps& s, std::string_view token) { close_count(s, s.arcs, kArcCount, "graphe", here(s, token)); }

void arcs_begin(check_steps& /*s*/, std::string_view /*token*/) {}

void arc_initial(check_steps& s, std::string_view token) {
  ++s.arcs_begun;
  if (s.arcs_begun == past_declared(s) + 1) s.first_past_declared = here(s, token);
  const int32_t initial = token_value(token);
  check_number(s, token, initial, kInitial);
  check_vertex(s, token, initial, kInitial);
}

void arc_value(check_steps& s, std::string_view token) {
  const int32_t value = token_value(token);
  check_number(s, token, value, kValue);
  if (value == -1) {
    note(s, genreConstat::valeurMoinsUn, false, token, [] {
      return std::string("valeur -1 : négative, et la matrice des valeurs la montre comme une absence d'arc");
    });
  } else if (value < 0) {
    note(s, genreConstat::valeurNegative, false, token, [&] {
      return "valeur négative " + std::to_string(value) +
             " : la méthode de Dijkstra peut alors ne pas donner les meilleurs coûts";
    });
  }
}

void arc_term(check_steps& s, std::string_view token) {
  const int32_t term = token_value(token);
  check_number(s, token, term, kTerminal);
  check_vertex(s, token, term, kTerminal);
  ++s.v.nbArcsLus;
}

void fin(check_steps& s) {
  std::string_view token;
  if (next_token(s.src, token)) {
    note(s, genreConstat::apresFin, false, token, [] { return std::string("jetons après « FIN », jamais lus"); });
  }
  check_arc_count(s);
}

void ended(check_steps& s, input_end where) {
  switch (where) {
    case input_end::before_count: ends_early(s, "avant le nombre de sommets"); return;
    case input_end::before_nb_arc:
      close_vertex_count(s, end_of_input(s));
      ends_early(s, "avant « nb_arc »");
      return;
    case input_end::before_graphe:
      if (s.arcs.seen > 0) close_count(s, s.arcs, kArcCount, "graphe", end_of_input(s));
      ends_early(s, "avant « graphe »");
      return;
    case input_end::inside_arc:
      ends_early(s, "au milieu d'un arc, qui est ignoré");
      check_arc_count(s);
      return;
    case input_end::before_arcs:
    case input_end::between_arcs:
      note(s, genreConstat::finAbsente, false, end_of_input(s),
           [] { return std::string("pas de « FIN » : les arcs se terminent avec le fichier"); });
      check_arc_count(s);
      return;
  }
}

}  // namespace

verification check_description(token_source& src) {
  verification v;
  v.ouvert = true;
  check_steps steps{src, v, {}, {}, {}, {}, 0};
  walk_description(src, steps);
  std::stable_sort(v.constats.begin(), v.constats.end(), [](const constat& a, const constat& b) {
    return a.ligne < b.ligne || (a.ligne == b.ligne && a.colonne < b.colonne);
  });
  return v;
}

}  // namespace graphe_internal
