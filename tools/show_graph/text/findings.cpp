/*
 * Turns the result of a check into French text, either one piece for each finding and a last line
 * of counts, or a one-line summary. Both take their totals from the counters of the verification
 * and not from the length of its list, because findings past the limit for their kind are counted
 * in nbOmis without being listed.
 */
#include "text/findings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/wording.h"

namespace {

// "1 erreur", "2 erreurs", and for none `none`.
std::string counted_or(uint64_t n, const char* word, const char* none) { return n == 0 ? none : counted(n, word); }

// " ; 150 non listés, au-delà des 100 premiers de leur genre : 150 « valeur
// négative »" (100 being nbConstatsParGenre), or nothing if every finding is
// listed.
std::string omitted(const verification& v) {
  uint64_t total = 0;
  std::string kinds;
  for (std::size_t k = 0; k < nbGenresConstat; ++k) {
    // Kinds with nothing omitted are passed over, so that the separator falls only between two
    // kinds named. With 150 of one kind and 20 of another, the total is 170 and each kind follows
    // with its own number.
    if (v.nbOmis[k] == 0) continue;
    total += v.nbOmis[k];
    if (!kinds.empty()) kinds += ", ";
    kinds += std::to_string(v.nbOmis[k]) + " « " + decrireGenre(static_cast<genreConstat>(k)).nom + " »";
  }
  if (total == 0) return "";
  return " ; " + counted(total, "non listé") + ", au-delà des " + std::to_string(nbConstatsParGenre) +
         " premiers de leur genre : " + kinds;
}

}  // namespace

std::string findings_count(const verification& v) {
  return counted_or(v.nbErreurs, "erreur", "aucune erreur") + " et " +
         counted_or(v.nbAvertissements, "avertissement", "aucun avertissement");
}

std::string findings_line(const verification& v) { return findings_count(v) + omitted(v); }

std::vector<std::string> findings_lines(const verification& v, const std::string& file) {
  std::vector<std::string> pieces;
  for (const constat& c : v.constats) {
    std::string line = file + ":";
    if (c.ligne > 0) line += std::to_string(c.ligne) + ":" + std::to_string(c.colonne) + ":";
    line += c.erreur ? " erreur: " : " avertissement: ";
    line += c.message + "\n";
    for (const remarque& n : c.notes) {
      line += file + ":" + std::to_string(n.ligne) + ":" + std::to_string(n.colonne) + ": note: " + n.message + "\n";
    }
    pieces.push_back(std::move(line));
  }
  // Added even when there is no finding, so the result has at least one piece.
  pieces.push_back(findings_line(v) + "\n");
  return pieces;
}

std::string findings_summary(const verification& v) {
  // The first error in the order of the list, whatever warnings stand before it.
  const auto first = std::find_if(v.constats.begin(), v.constats.end(), [](const constat& c) { return c.erreur; });
  if (first == v.constats.end()) return findings_count(v) + " (show_graph --verifier pour les voir)";
  std::string text = "erreur";
  if (first->ligne > 0)
    text += " ligne " + std::to_string(first->ligne) + ", colonne " + std::to_string(first->colonne);
  text += " : " + first->message;
  // Leaves out the error already quoted; the count is unsigned, and the error found above means it
  // is at least 1. With 3 errors and 2 warnings the text ends "(et 2 autres erreurs et 2
  // avertissements : show_graph --verifier pour les voir)".
  const uint64_t errors = v.nbErreurs - 1;
  if (errors + v.nbAvertissements == 0) return text;
  text += " (et ";
  if (errors > 0) text += std::to_string(errors) + (errors > 1 ? " autres erreurs" : " autre erreur");
  if (errors > 0 && v.nbAvertissements > 0) text += " et ";
  if (v.nbAvertissements > 0) text += counted(v.nbAvertissements, "avertissement");
  return text + " : show_graph --verifier pour les voir)";
}
