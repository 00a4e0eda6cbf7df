// The order in which a description file's tokens are read, shared by the
// reader, which fills a record, and the check, which judges the file: both
// see the same tokens at the same steps.
#pragma once

#include <string_view>

#include "tokens.h"

namespace graphe_internal {

// Where the input ended, if it ended before a "FIN" that begins an arc.
enum class input_end {
  before_count,   // before the second token, the vertex count
  before_nb_arc,  // among the tokens before "nb_arc"
  before_graphe,  // among the tokens from "nb_arc" up to "graphe"
  before_arcs,    // right after "graphe"
  inside_arc,     // after the first or second token of an arc
  between_arcs,   // after the last token of an arc
};

// Reads the tokens of `src` and calls these functions on `steps`, in file
// order; they are found by the type of the record `steps`:
//   skip_label(steps, src, place), read_token(steps, src, token)
//                               skip_token() and next_token() on `src`, whose
//                               lines the steps may count;
//   label(steps, place)         the first token, skipped rather than read:
//                               only where it is (see skip_token()), since
//                               it may be of any length and is seldom used;
//   echo(steps, found, token)   after the read of the second token, which
//                               found none if `found` is false;
//   vertex_count(steps, token)  each token from the second up to "nb_arc";
//   at_nb_arc(steps, token)     at "nb_arc";
//   arc_count(steps, token)     each token after it up to "graphe";
//   at_graphe(steps, token)     at "graphe";
//   arcs_begin(steps, token)    with the first token after it;
//   arc_initial(steps, token), arc_value(steps, token), arc_term(steps, token)
//                               the three tokens of each arc;
//   short_arcs(steps, src)      after each arc: may itself read from `src`
//                               arcs that follow whose three words are each
//                               a short plain number (see
//                               next_short_number()), in place of the three
//                               steps above, and stop right after the last
//                               arc it read;
//   fin(steps)                  at a "FIN" where an arc would begin, after
//                               which nothing is read;
//   ended(steps, where)         once a read finds no token.
// Each view is valid only during its call.
template <typename Steps>
void walk_description(token_source& src, Steps& steps) {
  token_place first;
  bool more = skip_label(steps, src, first);
  if (more) label(steps, first);
  std::string_view token;
  more = more && read_token(steps, src, token);
  echo(steps, more, token);
  if (!more) return ended(steps, input_end::before_count);
  for (; token != "nb_arc";) {
    vertex_count(steps, token);
    if (!read_token(steps, src, token)) return ended(steps, input_end::before_nb_arc);
  }
  at_nb_arc(steps, token);
  for (;;) {
    if (!read_token(steps, src, token)) return ended(steps, input_end::before_graphe);
    if (token == "graphe") break;
    arc_count(steps, token);
  }
  at_graphe(steps, token);
  if (!read_token(steps, src, token)) return ended(steps, input_end::before_arcs);
  arcs_begin(steps, token);
  // "FIN" ends the arcs only where an arc would begin.
  while (token != "FIN") {
    arc_initial(steps, token);
    if (!read_token(steps, src, token)) return ended(steps, input_end::inside_arc);
    arc_value(steps, token);
    if (!read_token(steps, src, token)) return ended(steps, input_end::inside_arc);
    arc_term(steps, token);
    short_arcs(steps, src);
    if (!read_token(steps, src, token)) return ended(steps, input_end::between_arcs);
  }
  fin(steps);
}

}  // namespace graphe_internal
