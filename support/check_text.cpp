#include "check_text.h"

#include <cstdint>

std::string check_text(const verification& v) {
  std::string text =
      "ouvert " + std::to_string(v.ouvert) + ", nbSommets " + (v.nbSommetsLu ? std::to_string(v.nbSommets) : "non lu") +
      ", nbArcs " + (v.nbArcsLu ? std::to_string(v.nbArcs) : "non lu") + ", arcs lus " + std::to_string(v.nbArcsLus) +
      ", " + std::to_string(v.nbErreurs) + " erreurs, " + std::to_string(v.nbAvertissements) + " avertissements, omis";
  for (const uint64_t omitted : v.nbOmis) text += " " + std::to_string(omitted);
  text += "\n";
  for (const constat& c : v.constats) {
    text += std::to_string(c.ligne) + ":" + std::to_string(c.colonne) + " genre " +
            std::to_string(static_cast<int>(c.genre)) + (c.erreur ? " erreur: " : " avertissement: ") + c.message +
            "\n";
    for (const remarque& r : c.notes) {
      text += "  " + std::to_string(r.ligne) + ":" + std::to_string(r.colonne) + " note: " + r.message + "\n";
    }
  }
  return text;
}
