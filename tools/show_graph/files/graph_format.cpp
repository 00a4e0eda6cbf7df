/*
 * Ties file names to graph formats through the one table kGraphFormats, searched by option name or
 * by ending, and derives the name of a DIMACS graph's coordinates file. The case-blind ending test
 * serves both uses.
 */
#include "files/graph_format.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Whether `file` ends with `ending`, written in lower case, in any case.
bool ends_with(const std::string& file, const char* ending) {
  const std::size_t size = std::strlen(ending);
  // Without this, a name shorter than the ending would put the start of the comparison before the
  // string's first character.
  if (file.size() < size) return false;
  return std::equal(ending, ending + size, file.end() - static_cast<std::ptrdiff_t>(size),
                    [](char e, char c) { return e == static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
}

}  // namespace

std::optional<graph_format> format_named(std::string_view name) {
  for (const graph_format_name& f : kGraphFormats) {
    if (name == f.name) return f.format;
  }
  return std::nullopt;
}

graph_format format_of_name(const std::string& file) {
  for (const graph_format_name& f : kGraphFormats) {
    for (const char* const ending : f.endings) {
      if (ending != nullptr && ends_with(file, ending)) return f.format;
    }
  }
  return graph_format::description;
}

std::string places_beside(const std::string& file) {
  if (!ends_with(file, ".gr")) return file + ".co";
  // In the case of the ending: "USA.GR" goes with "USA.CO".
  std::string co = file;
  // Each letter keeps its own case, so "a.Gr" gives "a.Co"; the dot is untouched.
  const bool upper = std::isupper(static_cast<unsigned char>(co[co.size() - 2])) != 0;
  co[co.size() - 2] = upper ? 'C' : 'c';
  co[co.size() - 1] = std::isupper(static_cast<unsigned char>(co[co.size() - 1])) != 0 ? 'O' : 'o';
  return co;
}
