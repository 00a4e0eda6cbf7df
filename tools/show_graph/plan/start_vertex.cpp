#include "plan/start_vertex.h"

#include <cstddef>

#include "main.h"

start_vertex read_start(std::string_view text) {
  start_vertex start;
  const nombreLu number = lireNombre(text);
  if (number.forme == formeNombre::pasUnEntier) return start;
  start.integer = true;
  start.fits = number.forme == formeNombre::entier;
  start.value = start.fits ? number.valeur : 0;
  // The integer as messages name it: its digits without leading zeros, after
  // a minus sign unless it is zero.
  std::string_view digits = text;
  const bool negative = digits[0] == '-';
  if (digits[0] == '+' || digits[0] == '-') digits.remove_prefix(1);
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string_view::npos ? "0" : digits.substr(first);
  start.decimal = (negative && digits != "0" ? "-" : "") + std::string(digits);
  return start;
}

std::string start_outside_message(const start_vertex& start, int32_t nbSommets) {
  return "sommet de départ " + start.decimal + " hors du graphe (" + plageSommets(nbSommets) + ")";
}
