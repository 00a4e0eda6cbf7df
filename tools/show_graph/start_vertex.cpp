/*
 * Reads a start vertex from text into a tidy decimal and, where it fits, a number, and words the
 * refusal of a start outside the graph.
 */
#include "start_vertex.h"

#include <charconv>
#include <cstddef>
#include <system_error>

start_vertex read_start(std::string_view text) {
  start_vertex start;
  const bool negative = !text.empty() && text[0] == '-';
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty()) return start;
  for (char c : digits) {
    if (c < '0' || c > '9') return start;
  }
  start.integer = true;
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string_view::npos ? "0" : digits.substr(first);
  // Leading zeros and a plus go: "+007" gives "7", "-007" gives "-7", and "-0" gives "0" without
  // its sign.
  start.decimal = (negative && digits != "0" ? "-" : "") + std::string(digits);
  const char* const end = start.decimal.data() + start.decimal.size();
  const auto [ptr, error] = std::from_chars(start.decimal.data(), end, start.value);
  // An integer too big for the value keeps its decimal text for messages.
  start.fits = error == std::errc() && ptr == end;
  return start;
}

std::string start_outside_message(const start_vertex& start, int32_t nbSommets) {
  const std::string range = nbSommets > 0 ? "0 à " + std::to_string(nbSommets - 1) : "le graphe n'a aucun sommet";
  return "sommet de départ " + start.decimal + " hors du graphe (" + range + ")";
}
