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
#include "record_steps.h"
#include "tokens.h"

namespace graphe_internal {

namespace {

// Bytes of a token shown in a message.
constexpr std::size_t kShownBytes = 40;

// Every kind of finding, in the order of genreConstat.
constexpr std::array<descriptionGenre, nbGenresConstat> kKinds{{
    {true, "fichier illisible"},              // ouverture
    {true, "fin prématurée"},                 // finPrematuree
    {true, "compte absent"},                  // compteAbsent
    {true, "jetons en trop"},                 // jetonsEnTrop
    {true, "nombre de sommets non positif"},  // sommetsNonPositif
    {true, "pas un entier"},                  // pasUnEntier
    {true, "au-delà de 32 bits"},             // hors32Bits
    {true, "sommet hors du graphe"},          // sommetHorsGraphe
    {true, "nombre d'arcs différent"},        // nbArcsDifferent
    {false, "FIN absent"},                    // finAbsente
    {false, "jetons après FIN"},              // apresFin
    {false, "valeur négative"},               // valeurNegative
    {false, "valeur -1"},                     // valeurMoinsUn
}};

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

// The count tokens before "nb_arc" or "graphe": how many, where the first
// extra one is, and the last one, which gives the count.
struct count_tokens {
  uint64_t seen = 0;
  position first_extra;
  position last_at;
  std::string last_text;  // quoted
  formeNombre last_shape = formeNombre::entier;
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
void note(check_steps& s, genreConstat genre, Where where, Message message) {
  const bool erreur = decrireGenre(genre).erreur;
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
void check_shape(check_steps& s, formeNombre shape, const std::string& text, int32_t value, const role& what,
                 Where where) {
  const auto read_as = [&] { return std::string(what.name) + " " + what.read_as + " comme " + std::to_string(value); };
  if (shape == formeNombre::pasUnEntier) {
    note(s, genreConstat::pasUnEntier, where, [&] { return text + " n'est pas un entier : " + read_as(); });
  } else if (shape == formeNombre::hors32Bits) {
    note(s, genreConstat::hors32Bits, where, [&] { return text + " dépasse 32 bits : " + read_as(); });
  }
}

// An arc token, judged as it is read.
// The findings of an arc token are rare: the tests that find none are inline,
// what notes a finding is not.
[[gnu::noinline]] void note_not_plain(check_steps& s, std::string_view token, nombreLu number, const role& what) {
  const std::string text = token == "FIN" ? "« FIN » au milieu d'un arc" : quoted(token);
  check_shape(s, number.forme, text, number.valeur, what, token);
}

inline void check_number(check_steps& s, std::string_view token, nombreLu number, const role& what) {
  if (number.forme != formeNombre::entier) note_not_plain(s, token, number, what);
}

[[gnu::noinline]] void note_outside(check_steps& s, std::string_view token, int32_t vertex, const role& what) {
  note(s, genreConstat::sommetHorsGraphe, token, [&] {
    return std::string(what.name) + " " + std::to_string(vertex) + " hors du graphe (" + plageSommets(s.v.nbSommets) +
           ") : l'arc est ignoré par les matrices et les meilleurs chemins";
  });
}

inline void check_vertex(check_steps& s, std::string_view token, int32_t vertex, const role& what) {
  if (vertex < 0 || vertex >= s.v.nbSommets) note_outside(s, token, vertex, what);
}

// Count tokens are few: each is kept, position included, until the run ends.
void count_token(check_steps& s, count_tokens& c, std::string_view token) {
  ++c.seen;
  const position where = here(s, token);
  if (c.seen == 2) c.first_extra = where;
  c.last_at = where;
  const nombreLu number = read_number(token);
  c.last_value = number.valeur;
  c.last_shape = number.forme;
  c.last_text = quoted(token);
}

// Judges a run of count tokens once it has ended; `marker` is the word that
// ends the run.
void close_count(check_steps& s, const count_tokens& c, const role& what, const char* marker, position marker_at) {
  if (c.seen == 0) {
    note(s, genreConstat::compteAbsent, marker_at,
         [&] { return std::string("aucun ") + what.name + " avant « " + marker + " »"; });
    return;
  }
  if (c.seen > 1) {
    note(s, genreConstat::jetonsEnTrop, c.first_extra, [&] {
      return std::to_string(c.seen) + " jetons avant « " + marker + " » au lieu d'un : le dernier, " + c.last_text +
             ", donne le " + what.name + " " + std::to_string(c.last_value);
    });
  }
  check_shape(s, c.last_shape, c.last_text, c.last_value, what, c.last_at);
}

void close_vertex_count(check_steps& s, position marker_at) {
  close_count(s, s.vertices, kVertexCount, "nb_arc", marker_at);
  if (s.vertices.seen > 0 && s.v.nbSommets <= 0) {
    note(s, genreConstat::sommetsNonPositif, s.vertices.last_at,
         [&] { return "nombre de sommets " + std::to_string(s.v.nbSommets) + " : le graphe n'a aucun sommet"; });
  }
}

// The position among the arcs read of the first one past the count declared:
// nbArcs, or 0 if that is negative.
uint64_t past_declared(const check_steps& s) { return s.v.nbArcs > 0 ? static_cast<uint64_t>(s.v.nbArcs) : 0; }

void check_arc_count(check_steps& s) {
  const uint64_t declared = past_declared(s);
  if (s.v.nbArcs >= 0 && declared == s.v.nbArcsLus) return;
  note(s, genreConstat::nbArcsDifferent, s.arcs.last_at, [&] {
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
  note(s, genreConstat::finPrematuree, end_of_input(s), [&] { return std::string("le fichier se termine ") + where; });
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

// The arc tokens, judged with the numbers they read as.
inline void check_initial(check_steps& s, std::string_view token, nombreLu initial) {
  ++s.arcs_begun;
  if (s.arcs_begun == past_declared(s) + 1) s.first_past_declared = here(s, token);
  check_number(s, token, initial, kInitial);
  check_vertex(s, token, initial.valeur, kInitial);
}

[[gnu::noinline]] void note_negative(check_steps& s, std::string_view token, int32_t value) {
  if (value == -1) {
    note(s, genreConstat::valeurMoinsUn, token, [] {
      return std::string("valeur -1 : négative, et la matrice des valeurs la montre comme une absence d'arc");
    });
  } else if (value < 0) {
    note(s, genreConstat::valeurNegative, token, [&] {
      return "valeur négative " + std::to_string(value) +
             " : la méthode de Dijkstra peut alors ne pas donner les meilleurs coûts";
    });
  }
}

inline void check_value(check_steps& s, std::string_view token, nombreLu number) {
  check_number(s, token, number, kValue);
  if (number.valeur < 0) note_negative(s, token, number.valeur);
}

inline void check_term(check_steps& s, std::string_view token, nombreLu term) {
  check_number(s, token, term, kTerminal);
  check_vertex(s, token, term.valeur, kTerminal);
  ++s.v.nbArcsLus;
}

void arc_initial(check_steps& s, std::string_view token) { check_initial(s, token, read_number(token)); }
void arc_value(check_steps& s, std::string_view token) { check_value(s, token, read_number(token)); }
void arc_term(check_steps& s, std::string_view token) { check_term(s, token, read_number(token)); }

void fin(check_steps& s) {
  std::string_view token;
  if (next_token(s.src, token)) {
    note(s, genreConstat::apresFin, token, [] { return std::string("jetons après « FIN », jamais lus"); });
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
      note(s, genreConstat::finAbsente, end_of_input(s),
           [] { return std::string("pas de « FIN » : les arcs se terminent avec le fichier"); });
      check_arc_count(s);
      return;
  }
}

// The steps of lectureVerifiee(): each token fills the record, then is
// judged.
struct read_check_steps {
  record_steps& record;
  check_steps& check;
};

void label(read_check_steps& s, token_place place) {
  label(s.record, place);
  label(s.check, place);
}
void echo(read_check_steps& s, bool found, std::string_view token) {
  echo(s.record, found, token);
  echo(s.check, found, token);
}
void vertex_count(read_check_steps& s, std::string_view token) {
  vertex_count(s.record, token);
  vertex_count(s.check, token);
}
void at_nb_arc(read_check_steps& s, std::string_view token) {
  at_nb_arc(s.record, token);
  at_nb_arc(s.check, token);
}
void arc_count(read_check_steps& s, std::string_view token) {
  arc_count(s.record, token);
  arc_count(s.check, token);
}
void at_graphe(read_check_steps& s, std::string_view token) {
  at_graphe(s.record, token);
  at_graphe(s.check, token);
}
void arcs_begin(read_check_steps& s, std::string_view token) {
  arcs_begin(s.record, token);
  arcs_begin(s.check, token);
}
// Each arc token is read as a number once, for the record and the check.
void arc_initial(read_check_steps& s, std::string_view token) {
  const nombreLu initial = read_number(token);
  s.record.initial = initial.valeur;
  check_initial(s.check, token, initial);
}
void arc_value(read_check_steps& s, std::string_view token) {
  const nombreLu value = read_number(token);
  s.record.value = value.valeur;
  check_value(s.check, token, value);
}
void arc_term(read_check_steps& s, std::string_view token) {
  const nombreLu term = read_number(token);
  append_arc(s.record, term.valeur);
  check_term(s.check, token, term);
}
void fin(read_check_steps& s) {
  fin(s.record);
  fin(s.check);
}
void ended(read_check_steps& s, input_end where) {
  ended(s.record, where);
  ended(s.check, where);
}

// The findings in file order; those found at the end of a run of tokens
// (a count, the arcs) come out of it.
void sort_findings(verification& v) {
  std::stable_sort(v.constats.begin(), v.constats.end(), [](const constat& a, const constat& b) {
    return a.ligne < b.ligne || (a.ligne == b.ligne && a.colonne < b.colonne);
  });
}

}  // namespace

verification check_description(token_source& src) {
  verification v;
  v.ouvert = true;
  check_steps steps{src, v, {}, {}, {}, {}, 0};
  walk_description(src, steps);
  sort_findings(v);
  return v;
}

verification read_and_check_description(graphe& dj, token_source& src, std::streamoff size) {
  verification v;
  v.ouvert = true;
  const record_lengths old = lengths_of(dj);
  record_steps record{dj, src, size, false, {}, 0, 0};
  check_steps check{src, v, {}, {}, {}, {}, 0};
  read_check_steps steps{record, check};
  try {
    walk_description(src, steps);
  } catch (...) {
    restore(dj, old);
    throw;
  }
  sort_findings(v);
  return v;
}

verification unopened_file() {
  verification v;
  v.nbErreurs = 1;
  v.constats.push_back(constat{0, 0, kKinds[static_cast<std::size_t>(genreConstat::ouverture)].erreur,
                               genreConstat::ouverture, "impossible d'ouvrir le fichier"});
  return v;
}

}  // namespace graphe_internal

descriptionGenre decrireGenre(genreConstat genre) { return graphe_internal::kKinds[static_cast<std::size_t>(genre)]; }

std::string plageSommets(int32_t nbSommets) {
  if (nbSommets <= 0) return "le graphe n'a aucun sommet";
  return "0 à " + std::to_string(nbSommets - 1);
}
