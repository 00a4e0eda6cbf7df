/*
 * Turns the result of a file check into French console text. Each listed finding gets a line of
 * its own, then a closing line joins the two totals with a tally, by kind, of the findings left
 * out of the list. The totals come from the record's counters, not from the length of the list.
 */
#include "findings.h"

#include <cstddef>
#include <cstdint>
#include <iostream>

namespace {

// "1 erreur", "2 erreurs", and for none `none`: French takes the singular
// below 2.
std::string counted(uint64_t n, const char* word, const char* none) {
  // The caller passes the whole phrase because its gender varies: "aucune erreur" but "aucun
  // avertissement".
  if (n == 0) return none;
  return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
}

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
  // Reached only by a value that matches no case above.
  return "";
}

// " ; 150 non listés, au-delà des 100 premiers de leur genre : 150 « valeur
// négative »", or nothing if every finding is listed.
std::string omitted(const verification& v) {
  uint64_t total = 0;
  std::string kinds;
  // k is both the index of a counter and the value cast to genreConstat, so the counters must
  // follow the enumerators' numbering from 0.
  for (std::size_t k = 0; k < nbGenresConstat; ++k) {
    if (v.nbOmis[k] == 0) continue;
    total += v.nbOmis[k];
    if (!kinds.empty()) kinds += ", ";
    kinds += std::to_string(v.nbOmis[k]) + " « " + kind_name(static_cast<genreConstat>(k)) + " »";
  }
  if (total == 0) return "";
  return " ; " + std::to_string(total) + " non listé" + (total > 1 ? "s" : "") +
         ", au-delà des 100 premiers de leur genre : " + kinds;
}

}  // namespace

std::string findings_count(const verification& v) {
  return counted(v.nbErreurs, "erreur", "aucune erreur") + " et " +
         counted(v.nbAvertissements, "avertissement", "aucun avertissement");
}

void print_findings(const verification& v, const std::string& file) {
  for (const constat& c : v.constats) {
    std::string line = file + ":";
    // A finding without a line number drops the position: "f.txt:3:7: erreur: ..." becomes "f.txt:
    // erreur: ...".
    if (c.ligne > 0) line += std::to_string(c.ligne) + ":" + std::to_string(c.colonne) + ":";
    line += c.erreur ? " erreur: " : " avertissement: ";
    line += c.message + "\n";
    std::cout << line << std::flush;
  }
  // With 1 error, 2 warnings and nothing omitted this reads "1 erreur et 2 avertissements".
  std::cout << findings_count(v) + omitted(v) + "\n" << std::flush;
}
