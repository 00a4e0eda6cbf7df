#include "model/vertex_phrases.h"

#include <cstddef>

namespace {

// Whether `name` begins with a vowel or an h, plain or accented (UTF-8), so
// that "de" and "que" before it lose their e.
bool elides(const std::string& name) {
  static const char* const kFirst[] = {"A", "E", "I", "O", "U", "Y", "H", "a", "e", "i", "o", "u", "y", "h", "À", "Â",
                                       "Ä", "É", "È", "Ê", "Ë", "Î", "Ï", "Ô", "Ö", "Ù", "Û", "Ü", "Œ", "Æ", "à", "â",
                                       "ä", "é", "è", "ê", "ë", "î", "ï", "ô", "ö", "ù", "û", "ü", "œ", "æ"};
  for (const char* first : kFirst) {
    if (name.rfind(first, 0) == 0) return true;
  }
  return false;
}

// The length of the article "Le " or "Les " (either case of its first
// letter) that `name` begins with, 0 for none.
std::size_t article_length(const std::string& name, const char* article) {
  const std::string word(article);
  if (name.size() <= word.size()) return 0;
  if (name[0] != word[0] && name[0] != static_cast<char>(word[0] - 'A' + 'a')) return 0;
  return name.compare(1, word.size() - 1, word, 1, word.size() - 1) == 0 ? word.size() : 0;
}

}  // namespace

std::string linked_name(french_link link, const std::string& name, const std::string& label) {
  if (name.empty()) {
    switch (link) {
      case french_link::de: return "du sommet " + label;
      case french_link::a: return "au sommet " + label;
      case french_link::que: return "que le sommet " + label;
    }
  }
  if (link != french_link::que) {
    const bool de = link == french_link::de;
    if (const std::size_t les = article_length(name, "Les "); les > 0) {
      return (de ? "des " : "aux ") + label.substr(les);
    }
    if (const std::size_t le = article_length(name, "Le "); le > 0) return (de ? "du " : "au ") + label.substr(le);
  }
  switch (link) {
    case french_link::de: return (elides(name) ? "d'" : "de ") + label;
    case french_link::que: return (elides(name) ? "qu'" : "que ") + label;
    case french_link::a: break;
  }
  return "à " + label;
}

std::string vertex_phrase(const run_model& m, std::size_t v, french_link link) {
  return linked_name(link, stands_for_number(m, v) ? std::string() : vertex_name(m, v), vertex_label(m, v));
}

std::string vertex_phrase(const run_model& m, int32_t v, french_link link) {
  if (v < 0) return linked_name(link, "", std::to_string(v));
  return vertex_phrase(m, static_cast<std::size_t>(v), link);
}
