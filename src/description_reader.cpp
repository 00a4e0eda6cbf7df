#include "description_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "description_walk.h"

namespace graphe_internal {

namespace {

// Reserves room for the arcs to come: the declared count, but no more than the
// bytes left can hold (three tokens and three blanks an arc, the last blank
// optional), so that a false count cannot claim memory the file does not need.
void reserve_arcs(graphe& dj, std::streamoff bytes_left) {
  if (dj.nbArcs <= 0 || bytes_left < 0) return;
  const auto extra = static_cast<std::size_t>(std::min<std::streamoff>(dj.nbArcs, bytes_left / 6 + 1));
  dj.Initial.reserve(dj.Initial.size() + extra);
  dj.Val.reserve(dj.Val.size() + extra);
  dj.Term.reserve(dj.Term.size() + extra);
}

constexpr std::string_view kEchoLabel = " Nombre de sommet : ";

// The steps that fill the record: the counts are overwritten by each token
// that gives them, and an arc is appended once its three tokens are read, so
// that a triple cut short by the end of the input is dropped.
struct record_steps {
  graphe& dj;
  token_source& src;
  std::streamoff size;  // of the input, or -1
  bool has_label;       // a first token was found, at `label_at`
  token_place label_at;
  int32_t initial;
  int32_t value;
};

void label(record_steps& s, token_place place) {
  s.has_label = true;
  s.label_at = place;
}

// The echo shows the last of the first two tokens. The label, shown only when
// no second token follows, is read back then straight into the line, which is
// its only copy however long it is.
void echo(record_steps& s, bool found, std::string_view token) {
  std::string line;
  const std::size_t shown = found ? token.size() : s.has_label ? static_cast<std::size_t>(s.label_at.size) : 0;
  line.reserve(kEchoLabel.size() + shown + 1);
  line = kEchoLabel;
  if (found) {
    line.append(token);
  } else if (s.has_label) {
    read_back(s.src, s.label_at, line);
  }
  line += '\n';
  print_line(line);
}
void vertex_count(record_steps& s, std::string_view token) { s.dj.nbSommets = token_value(token); }
// The arc count is the value of the last token from "nb_arc" on, so the word
// itself sets it to 0 when no count follows.
void at_nb_arc(record_steps& s, std::string_view token) { s.dj.nbArcs = token_value(token); }
void arc_count(record_steps& s, std::string_view token) { s.dj.nbArcs = token_value(token); }
void at_graphe(record_steps& /*s*/, std::string_view /*token*/) {}
void arcs_begin(record_steps& s, std::string_view token) {
  if (s.size < 0) return;
  const auto unread = static_cast<std::streamoff>(s.src.end - s.src.pos + token.size());
  reserve_arcs(s.dj, s.size - static_cast<std::streamoff>(s.src.loaded) + unread);
}
void arc_initial(record_steps& s, std::string_view token) { s.initial = token_value(token); }
void arc_value(record_steps& s, std::string_view token) { s.value = token_value(token); }
void arc_term(record_steps& s, std::string_view token) {
  s.dj.Initial.push_back(s.initial);
  s.dj.Val.push_back(s.value);
  s.dj.Term.push_back(token_value(token));
}
void fin(record_steps& /*s*/) {}
void ended(record_steps& /*s*/, input_end /*where*/) {}

}  // namespace

void read_description(graphe& dj, token_source& src, std::streamoff size) {
  const int32_t nbSommets = dj.nbSommets;
  const int32_t nbArcs = dj.nbArcs;
  const std::size_t initials = dj.Initial.size();
  const std::size_t values = dj.Val.size();
  const std::size_t terms = dj.Term.size();
  record_steps steps{dj, src, size, false, {}, 0, 0};
  try {
    walk_description(src, steps);
  } catch (...) {
    // Undone without allocating: the counts put back and the sequences cut
    // back to their old lengths, which drops the arcs appended and any part
    // of an arc whose appending failed.
    dj.nbSommets = nbSommets;
    dj.nbArcs = nbArcs;
    dj.Initial.resize(initials);
    dj.Val.resize(values);
    dj.Term.resize(terms);
    throw;
  }
}

}  // namespace graphe_internal
