#include "plan/target_vertex.h"

#include <cstddef>
#include <vector>

#include "main.h"
#include "model/wording.h"
#include "plan/start_vertex.h"

namespace {

// The vertices named `name`, in ascending order.
std::vector<int32_t> named(const vertex_names& names, const std::string& name) {
  std::vector<int32_t> found;
  for (std::size_t v = 0; v < names.names.size(); ++v) {
    if (names.names[v] == name) found.push_back(static_cast<int32_t>(v));
  }
  return found;
}

// The first few of `vertices`, and how many more there are.
std::string numbers(const std::vector<int32_t>& vertices) {
  constexpr std::size_t kShown = 5;
  std::string text;
  for (std::size_t i = 0; i < vertices.size() && i < kShown; ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(vertices[i]);
  }
  if (vertices.size() > kShown) text += " et " + std::to_string(vertices.size() - kShown) + " autres";
  return text;
}

}  // namespace

std::string find_target(const std::string& text, int32_t nbSommets, const vertex_names& names, int32_t& cible) {
  const start_vertex number = read_start(text);
  const std::vector<int32_t> found = named(names, text);
  if (number.integer) {
    if (!number.fits || number.value < 0 || number.value >= nbSommets) {
      return "sommet d'arrivée " + number.decimal + " hors du graphe (" + plageSommets(nbSommets) + ")";
    }
    for (const int32_t v : found) {
      if (v != number.value) {
        return "--vers " + quoted(text) + " : c'est le numéro du sommet " + number.decimal + " et le nom du sommet " +
               std::to_string(v) + " ; donnez le numéro de celui que vous voulez";
      }
    }
    cible = number.value;
    return "";
  }
  if (found.empty()) {
    if (names.names.empty()) {
      return "--vers " + quoted(text) + " : les sommets de ce graphe n'ont pas de nom, un numéro est attendu";
    }
    return "--vers " + quoted(text) + " : aucun sommet ne porte ce nom";
  }
  if (found.size() > 1) {
    return "--vers " + quoted(text) + " : plusieurs sommets portent ce nom (" + numbers(found) +
           ") ; donnez le numéro de celui que vous voulez";
  }
  cible = found.front();
  return "";
}
