#include "description_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"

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

void print_vertex_count_echo(std::string_view token) {
  std::string line = " Nombre de sommet : ";
  line.append(token);
  line += '\n';
  print_line(line);
}

}  // namespace

void read_description(graphe& dj, token_source& src, std::streamoff size) {
  // The label, then the vertex count, echoed exactly as written. A read that
  // finds no token leaves the current token as it was.
  std::string_view token;
  std::string echoed;
  bool more = next_token(src, token);
  if (more) echoed.assign(token);
  more = more && next_token(src, token);
  if (more) echoed.assign(token);
  print_vertex_count_echo(echoed);

  // Once a read finds no token, nothing more is read or set.
  for (; more && token != "nb_arc"; more = next_token(src, token)) {
    dj.nbSommets = token_value(token);
  }
  for (; more && token != "graphe"; more = next_token(src, token)) {
    dj.nbArcs = token_value(token);
  }
  if (!more || !next_token(src, token)) return;

  if (size >= 0) {
    const auto unread = static_cast<std::streamoff>(src.end - src.pos + token.size());
    reserve_arcs(dj, size - static_cast<std::streamoff>(src.loaded) + unread);
  }
  // Arcs are appended whole: a triple cut short by the end of the input is
  // dropped. "FIN" ends the arcs only where an arc would begin.
  while (token != "FIN") {
    const int32_t initial = token_value(token);
    if (!next_token(src, token)) break;
    const int32_t value = token_value(token);
    if (!next_token(src, token)) break;
    dj.Initial.push_back(initial);
    dj.Val.push_back(value);
    dj.Term.push_back(token_value(token));
    if (!next_token(src, token)) break;
  }
}
