#include "findings.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "report.h"

namespace {

// "1 erreur", "2 erreurs", and for none `none`.
std::string counted_or(uint64_t n, const char* word, const char* none) { return n == 0 ? none : counted(n, word); }

const char* kind_name(genreConstat genre) {
  switch (genre) {
    case genreConstat::ouverture: return "fichier illisible";
    case genreConstat::finPrematuree: return "fin prématurée";
    case genreConstat::compteAbsent: return "compte absent";
    case genreConstat::jetonsEnTrop: return "jetons en trop";
    case genreConstat::sommetsNonPositif: return "nombre de sommets non positif";
    case genreConstat::pasUnEntier: return "pas un entier";
    case genreConstat::hors32Bits: return "au-delà de 32 bits";
    case genreConstat::sommetHorsGraphe: return "sommet hors du graphe";
    case genreConstat::nbArcsDifferent: return "nombre d'arcs différent";
    case genreConstat::finAbsente: return "FIN absent";
    case genreConstat::apresFin: return "jetons après FIN";
    case genreConstat::valeurNegative: return "valeur négative";
    case genreConstat::valeurMoinsUn: return "valeur -1";
  }
  return "";
}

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
    kinds += std::to_string(v.nbOmis[k]) + " « " + kind_name(static_cast<genreConstat>(k)) + " »";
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
