#include "plan/combinations.h"

namespace {

std::string fault_of(const command_line& cl) {
  if (cl.check && (cl.start || cl.paths || cl.passes != passes_form::none || cl.exact || draws_files(cl) || cl.tree ||
                   cl.html || cl.names || cl.letters || cl.exercise || cl.exported || cl.target)) {
    return "--verifier ne prend que FICHIER, sans SOMMET ni autre option";
  }
  const graph_format format = format_of(cl);
  if (cl.places && format != graph_format::dimacs)
    return "--coordonnees va avec un graphe DIMACS (.gr, --format dimacs)";
  if (cl.names && format == graph_format::csv) {
    return "--noms va avec un fichier de description : les villes d'un tableau de routes sont nommées par ses cellules";
  }
  if (cl.names && format == graph_format::dimacs) {
    return "--noms va avec un fichier de description : un graphe DIMACS prend ses places dans son .co (--coordonnees)";
  }
  // Both would name the vertices.
  if (cl.letters && cl.names) return "--lettres ne va pas avec --noms, qui nomme déjà les sommets";
  if (cl.letters && format == graph_format::csv) {
    return "--lettres va avec un fichier de description : les villes d'un tableau de routes sont nommées par ses "
           "cellules";
  }
  if (cl.tree && !(draws_files(cl) || cl.html)) return "--arbre va avec --dot, --svg, --png ou --html";
  if (cl.exercise && !cl.html) return "--exercice va avec --html";
  // The tree alone would show the answer of every pass at once.
  if (cl.exercise && cl.tree) return "--exercice ne va pas avec --arbre, dont le dessin donne les réponses";
  // A form that comes alone has no cost lines for the paths to follow.
  if (cl.paths && passes_alone(cl.passes)) {
    return "--etapes=" + std::string(form_name(cl.passes)) +
           " ne va pas avec --chemins : le tableau vient seul sur la sortie standard";
  }
  // --vers computes the best path of one vertex, and the others' costs not.
  if (cl.target && cl.passes != passes_form::none) {
    return "--vers ne va pas avec --etapes, dont les étapes vont jusqu'au dernier sommet";
  }
  if (cl.target && cl.exact) {
    return "--vers ne va pas avec --bellman-ford, qui calcule les coûts exacts de tous les sommets";
  }
  if (cl.target && (draws_files(cl) || cl.html)) {
    return "--vers ne va pas avec --dot, --svg, --png ni --html, qui montrent les meilleurs chemins de tous les "
           "sommets";
  }
  return "";
}

}  // namespace

std::string combination_fault(const command_line& cl) {
  const std::string fault = fault_of(cl);
  return fault.empty() ? fault : fault + kHelpHint;
}
