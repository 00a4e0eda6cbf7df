/*
 * Maps each state to a fixed text; inconnu and values outside the enumeration share the last
 * return.
 */
#include "model/pass_states.h"

const char* state_name(vertex_state state) {
  switch (state) {
    case vertex_state::courant: return "courant";
    case vertex_state::fixe: return "fixe";
    case vertex_state::fixe_baisse: return "fixe-baisse";
    case vertex_state::atteint: return "atteint";
    case vertex_state::inconnu: break;
  }
  return "inconnu";
}
