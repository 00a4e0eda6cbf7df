#include "findings.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "report.h"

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

void print_findings(const verification& v, const std::string& file) {
  for (const constat& c : v.constats) {
    std::string line = file + ":";
    if (c.ligne > 0) line += std::to_string(c.ligne) + ":" + std::to_string(c.colonne) + ":";
    line += c.erreur ? " erreur: " : " avertissement: ";
    line += c.message + "\n";
    std::cout << line << std::flush;
  }
  std::cout << findings_count(v) + omitted(v) + "\n" << std::flush;
}
