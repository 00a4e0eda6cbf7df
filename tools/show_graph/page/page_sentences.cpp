/*
 * Writes the French text of the page from a finished run: a sentence for each pass, the cells of
 * the last table, what is said of negative values, and the instructions, answers and faults of an
 * exercise. page_data() calls these functions and stores their results in its JSON. Text known in
 * advance is built whole here, while text that depends on what the reader does goes out as
 * templates with {name} slots. Pass 0 only settles the start, so pass p is read from m.passes[p -
 * 1].
 */
#include "page/page_sentences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/vertex_phrases.h"
#include "text/exact_cost_lines.h"

namespace {

// The overloads keep signed costs and unsigned counts apart; a plain int would be ambiguous
// between them and needs a cast.
std::string number(int64_t n) { return std::to_string(n); }
std::string number(std::size_t n) { return std::to_string(n); }

// A vertex that no path reaches, at the last pass and when it is clicked.
constexpr const char* kNotReached = "Le sommet {sommet} n'est atteint par aucun chemin depuis {depart}.";

// "1 coût baisse", "2 coûts baissent", "aucun coût ne baisse".
std::string falls_count_text(std::size_t falls) {
  if (falls == 0) return "aucun coût ne baisse";
  return number(falls) + (falls == 1 ? " coût baisse" : " coûts baissent");
}

// What the pass `view` shows does, in one sentence.
std::string pass_summary(const run_model& m, const pass_view& view) {
  // Pass 0 has no entry in m.passes, so it must return before the index below, where view.pass - 1
  // would wrap round.
  if (view.pass == 0) return "Étape 0 : le départ " + vertex_label(m, m.start) + " est fixé, de coût 0.";
  const etape& e = m.passes[view.pass - 1];
  std::string text = "Étape " + number(view.pass) + " : on développe " + vertex_label(m, e.developpe) + " ; " +
                     falls_count_text(e.baisses.size()) + " ; ";
  // A negative `choisi` means that no vertex was left to settle; it must not reach vertex_label().
  text += e.choisi < 0 ? "il ne reste aucun sommet à fixer." : "on fixe " + vertex_label(m, e.choisi) + ".";
  return text;
}

// The vertices that no path reaches, named at the last pass, the first ten
// of many.
std::string unreached_text(const run_model& m) {
  std::vector<std::size_t> absent;
  for (std::size_t v = 0; v < m.paths.chemin.size(); ++v) {
    if (!is_reached(m.paths, v)) absent.push_back(v);
  }
  // The empty text tells pass_sentence() to add nothing.
  if (absent.empty()) return "";
  const std::string start = vertex_label(m, m.start);
  if (absent.size() == 1) return filled(kNotReached, {{"sommet", vertex_label(m, absent[0])}, {"depart", start}});
  constexpr std::size_t kNamed = 10;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < absent.size() && i < kNamed; ++i) names.push_back(vertex_label(m, absent[i]));
  // With 12 unreached vertices the text gives the count 12, then ten names each followed by a
  // comma, then "…". With exactly ten, all are named and the sentence below is used instead.
  if (names.size() < absent.size()) {
    std::string text = number(absent.size()) + " sommets ne sont atteints par aucun chemin depuis " + start + " : ";
    for (const std::string& name : names) text += name + ", ";
    return text + "…";
  }
  return "Les sommets " + listed(names) + " ne sont atteints par aucun chemin depuis " + start + ".";
}

// The path of vertex `v` from the start, "0 → 2 → 1", or why there is none.
std::string path_text(const run_model& m, std::size_t v) {
  // Both states without a path return here, so path_to() is called only for a path that was found.
  switch (m.path_states[v]) {
    case path_state::absent: return "non atteint";
    case path_state::loops: return "introuvable : les prédécesseurs bouclent sans mener au départ";
    case path_state::found: break;
  }
  std::string text;
  for (const int32_t u : path_to(m, v)) text += (text.empty() ? "" : kPathSeparator) + vertex_label(m, u);
  return text;
}

// "le coût de 1 baisse à 4 et celui de 2 à 1", "aucun coût ne baisse": the
// costs that fall in the pass of `q`.
std::string falls_text(const run_model& m, const pass_question& q) {
  std::vector<std::string> falls;
  for (const pass_offer& o : q.offers) {
    if (!o.falls) continue;
    const std::string of = vertex_phrase(m, o.sommet, french_link::de);
    // The first cost that falls gets the full wording and later ones the short "celui". `falls`
    // being empty decides which, not the position in q.offers, since offers that do not fall are
    // skipped.
    falls.push_back((falls.empty() ? "le coût " + of + " baisse à " : "celui " + of + " à ") + number(o.after));
  }
  return falls.empty() ? "aucun coût ne baisse" : listed(falls);
}

// What is said of vertex `v`, settled, whose cost falls: where a negative
// value makes the method wrong.
std::string settled_fall_text(const run_model& m, int32_t v) {
  // pass_sentence() and sentences_of() both use this text, so the demonstration and the exercise
  // explain the case alike.
  return "Le sommet " + vertex_label(m, v) +
         " est déjà fixé : la méthode de Dijkstra ne le développe plus, et les sommets atteints par lui gardent leur "
         "coût ; c'est là qu'elle se trompe avec une valeur négative.";
}

// The settled vertices whose cost falls in the pass `view` shows.
std::vector<int32_t> settled_falls(const pass_view& view) {
  // A changed vertex counts only if its cost fell and its state is fixe_baisse. The order of
  // view.changed becomes the order of the sentences.
  std::vector<int32_t> settled;
  for (const std::size_t v : view.changed) {
    if (view.vertices[v].fell && view.vertices[v].state == vertex_state::fixe_baisse) {
      settled.push_back(static_cast<int32_t>(v));
    }
  }
  return settled;
}

// The vertices of the cycle of negative total of `m`, closed, as the page
// draws a path, with its total.
std::string page_cycle_text(const run_model& m) {
  // Needs m.exact set and a cycle that is not empty, as front() is called below;
  // negative_values_sentences() checks both first. The first vertex is repeated to close the
  // cycle: 1, 2, 3 gives "1 → 2 → 3 → 1".
  const cheminsExacts& exact = *m.exact;
  std::string text;
  for (const int32_t v : exact.cycleNegatif) text += vertex_label(m, v) + kPathSeparator;
  return text + vertex_label(m, exact.cycleNegatif.front()) + ", de valeur " + number(exact.valeurCycle);
}

// The sum of the values of the arcs of the path of `v` in the best-path
// tree of `m`, which negative values can set apart from its cost.
int64_t path_sum(const run_model& m, std::size_t v) {
  // Each vertex of the path adds the arc by which the tree enters it: for 0 → 2 → 1 from start 0,
  // the values of tree[2] and tree[1]. The start adds nothing. m.tree is indexed without a check,
  // so the caller makes sure that it is not empty.
  int64_t sum = 0;
  for (const int32_t u : path_to(m, v)) {
    const std::size_t arc = m.tree[static_cast<std::size_t>(u)];
    if (u != m.start && arc != kNoTreeArc) sum += m.graph->Val[arc];
  }
  return sum;
}

// A cost before a pass in an exercise's question, where -1 is none.
std::string question_cost(int64_t cost) { return cost == -1 ? kNoCost : number(cost); }

}  // namespace

// Works from left to right and never scans inserted text again, so a vertex name that contains
// braces is shown as it is. A name without a slot stays with its braces: "{sommet}, {x}" with only
// `sommet` = 5 gives "5, {x}".
std::string filled(const std::string& text, const std::vector<slot>& slots) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    out.append(text, at, open - at);
    const std::size_t close = text.find('}', open);
    const auto named = [&](const slot& s) {
      // The whole text between the braces must equal the name, hence the length test. Where no "}"
      // follows, `close` is npos and no slot matches, so the line after the search never uses it.
      return close != std::string::npos && close - open - 1 == std::strlen(s.name) &&
             text.compare(open + 1, close - open - 1, s.name) == 0;
    };
    const auto found = std::find_if(slots.begin(), slots.end(), named);
    if (found == slots.end()) {
      // Only the brace is copied and the search resumes just after it, so a slot further on is
      // still found: in "{a {sommet}" the first brace stays and {sommet} is filled.
      out += '{';
      at = open + 1;
      continue;
    }
    out += found->text;
    at = close + 1;
  }
  // Copies what follows the last slot; nothing is left when the text ends with one.
  if (at < text.size()) out.append(text, at, std::string::npos);
  return out;
}

// No item gives "", one gives "a", two give "a et b", three give "a, b et c". The first item is
// tested before the last, so a single item gets no "et".
std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " et " : ", ") + items[i];
  }
  return text;
}

// Built at the first call and kept, so the reference stays valid. page_data() uses each name as a
// JSON key, so renaming one changes what the script must look up. The shared constants keep the
// script's wording equal to that of the sentences built here.
const std::vector<page_template>& page_templates() {
  static const std::vector<page_template> templates = {
      {"sommet", "sommet {sommet}, {etat}, coût {cout}"},
      {"sommet_sans_cout", "sommet {sommet}, {etat}, sans coût"},
      {"etat_courant", "développé dans cette étape"},
      {"etat_fixe", "fixé"},
      {"etat_fixe-baisse", "fixé, puis son coût a baissé"},
      {"etat_atteint", "atteint, pas encore fixé"},
      {"etat_inconnu", "pas encore atteint"},
      {"de_numero", "du sommet {numero}"},
      {"a_numero", "au sommet {numero}"},
      {"sans_cout", kNoCost},
      {"entre_sommets", kPathSeparator},
      {"chemin", "Chemin {de_depart} {a_sommet} : {chemin}, coût {cout}."},
      {"chemin_plus_tard", "Le meilleur chemin {de_sommet} s'affiche à la dernière étape."},
      {"non_atteint", kNotReached},
      {"boucle", "Pas de chemin jusqu'à {sommet} : ses prédécesseurs bouclent sans mener au départ."},
  };
  return templates;
}

// page_data() adds these to the same JSON object after page_templates(), so a name used in both
// tables would replace the page's text.
const std::vector<page_template>& exercise_templates() {
  static const std::vector<page_template> templates = {
      {"pas_un_cout",
       "« {saisie} » n'est pas un coût : tapez un nombre entier, ou laissez la case vide. Cela ne compte pas comme un "
       "essai."},
      {"rien_tape",
       "Aucun coût n'est tapé : tapez le nouveau coût de chaque sommet dont le coût baisse, ou « Voir la réponse ». "
       "Cela ne compte pas comme un essai."},
      {"sans_arc", "Le coût {de_sommet} ne baisse pas : aucun arc ne va {de_developpe} {a_sommet}."},
      {"mauvais_cout",
       "Le coût {de_sommet} baisse bien, mais pas à {saisie} : il devient le coût {de_developpe} plus la valeur "
       "de l'arc {de_developpe} {a_sommet}."},
      {"aucun_sommet", "Il reste des sommets atteints qui ne sont pas fixés : on fixe le moins cher d'entre eux."},
      {"pas_encore_atteint",
       "Le sommet {sommet} n'a pas encore de coût (–) : aucun chemin connu n'y mène, on ne peut pas le fixer."},
      {"deja_fixe",
       "Le sommet {sommet} est déjà fixé : on choisit parmi les sommets atteints qui ne le sont pas encore."},
      {"fini", "L'exercice est fini."},
      {"score_une", "Fini ! Score : {justes} bonne réponse du premier coup sur {questions}."},
      {"score", "Fini ! Score : {justes} bonnes réponses du premier coup sur {questions}."},
  };
  return templates;
}

std::string pass_sentence(const run_model& m, const pass_view& view) {
  std::string text = pass_summary(m, view);
  for (const int32_t v : settled_falls(view)) text += " " + settled_fall_text(m, v);
  // Vertices count as unreached only once the passes are over. Pass 0 does not name them, even
  // where it is the last pass.
  if (view.pass > 0 && view.pass == last_pass(m)) {
    if (const std::string absent = unreached_text(m); !absent.empty()) text += " " + absent;
  }
  return text;
}

// No value means that nothing is said, and page_data() then writes null. The tests go in order: no
// exact costs, a negative cycle, no difference, then the list of differences. The cycle comes
// before the differences because no best cost exists for the vertices it reaches.
std::optional<negative_values_text> negative_values_sentences(const run_model& m, bool negative) {
  if (!negative) return std::nullopt;
  // The page's own words: it names no command line, and draws a path's
  // arrows as its sentences do.
  if (!m.exact) {
    // Only the presence of the note matters here, not its words: exact_given_up picks the reason
    // that the page gives.
    if (m.comparison_note.empty()) return std::nullopt;
    return negative_values_text{
        "Avec des valeurs négatives, les coûts de la méthode de Dijkstra peuvent ne pas être "
        "les meilleurs ; " +
            std::string(m.exact_given_up ? "sur ce graphe, les coûts exacts demanderaient trop de calcul"
                                         : "ce graphe a trop d'arcs") +
            " pour qu'ils leur soient comparés.",
        {}};
  }
  if (!m.exact->cycleNegatif.empty()) {
    return negative_values_text{"Un cycle de valeur totale négative (" + page_cycle_text(m) +
                                    ") rend les meilleurs coûts sans objet : chaque tour le rend moins cher, et les "
                                    "sommets qu'il atteint n'ont aucun meilleur coût (−∞).",
                                {}};
  }
  if (m.differences.empty()) {
    return negative_values_text{
        "Malgré les valeurs négatives, les coûts de la méthode de Dijkstra sont ici les meilleurs.", {}};
  }
  negative_values_text text;
  text.sentence = m.differences.size() == 1
                      ? std::string(
                            "Avec des valeurs négatives, 1 coût de la méthode de Dijkstra n'est pas le "
                            "meilleur :")
                      : "Avec des valeurs négatives, " + number(m.differences.size()) +
                            " coûts de la méthode de Dijkstra ne sont pas les meilleurs :";
  // With 23 differences the sentence says 23, and the list holds the first 20 and then "…".
  constexpr std::size_t kShown = 20;
  for (std::size_t i = 0; i < m.differences.size() && i < kShown; ++i) {
    text.list.push_back(cost_difference_sentence(m, m.differences[i]));
  }
  if (m.differences.size() > kShown) text.list.emplace_back("…");
  return text;
}

std::string cost_cell(const run_model& m, std::size_t v) {
  // Tested before the cost of Dijkstra's method, which is a finite number even for a vertex that a
  // negative cycle makes cheaper without end.
  if (m.exact && !m.exact->cycleNegatif.empty() && v < m.exact->sommets.size() && m.exact->sommets[v].atteint &&
      !m.exact->sommets[v].borne) {
    return "−∞ (aucun meilleur coût)";
  }
  if (!is_reached(m.paths, v)) return kNoCost;
  const int64_t cost = m.paths.chemin[v].cout;
  // path_sum() needs both a found path and a tree.
  if (m.path_states[v] == path_state::found && !m.tree.empty()) {
    // A settled vertex can get cheaper after its successors took their costs. With arcs 0→1 of 2,
    // 1→3 of 1, 0→2 of 5 and 2→1 of -4, vertex 3 keeps cost 3, but its path becomes 0 → 2 → 1 → 3,
    // whose arcs make 2: the cell reads "3 (ses arcs font 2)".
    if (const int64_t sum = path_sum(m, v); sum != cost) return number(cost) + " (ses arcs font " + number(sum) + ")";
  }
  return number(cost);
}

// page_data() passes rows.table as `paths`, so whole paths go with the table and a single
// predecessor with the list.
std::string path_cell(const run_model& m, std::size_t v, bool paths) {
  if (paths) return path_text(m, v);
  return is_reached(m.paths, v) ? vertex_label(m, m.paths.chemin[v].prec) : kNoCost;
}

// offer_faults and candidate_faults run parallel to q.offers and q.candidates, and question_json()
// reads them by the same index. So each item gets one entry, empty where there is no fault to
// tell, which becomes null in the JSON.
question_sentences sentences_of(const run_model& m, const pass_question& q, std::size_t pass) {
  question_sentences s;
  const std::string expanded = vertex_label(m, q.expanded);
  const std::string falls = falls_text(m, q);
  s.summary = "Étape " + number(pass) + " : on développe " + expanded + ", de coût " + number(q.expanded_cost) + ".";
  s.falls.instruction = "Étape " + number(pass) + " : on développe " + expanded + ", de coût " +
                        number(q.expanded_cost) +
                        ". Quels coûts baissent ? Tapez le nouveau coût de chaque sommet dont le coût baisse, "
                        "laissez vides les autres.";
  s.falls.right = "Juste : " + falls + ".";
  s.falls.answer = "Réponse : en développant " + expanded + ", " + falls + ".";
  // The question does not hold the vertex states, so the view of this pass is fetched for them.
  // Whether `settled` is empty also chooses the end of the hints below.
  std::string settled;
  for (const int32_t v : settled_falls(view_at(m, pass))) settled += " " + settled_fall_text(m, v);
  s.falls.right += settled;
  s.falls.answer += settled;
  const auto falling = static_cast<std::size_t>(
      std::count_if(q.offers.begin(), q.offers.end(), [](const pass_offer& o) { return o.falls; }));
  // missing[k - 1] is the hint for k falls not yet given, from 1 up to all of them. Where no cost
  // falls, the list is empty.
  for (std::size_t k = 1; k <= falling; ++k) {
    s.missing.push_back(
        (k == 1 ? std::string("Un coût qui baisse manque") : number(k) + " coûts qui baissent manquent") +
        " : regardez chaque arc qui part " + vertex_phrase(m, q.expanded, french_link::de) +
        (settled.empty() ? "." : ", même vers un sommet déjà fixé."));
  }
  // For an expanded vertex of cost 3, an arc of value 4 and a present cost of 5, the fault reads
  // "3 + 4 = 7, pas moins que son coût 5".
  for (const pass_offer& o : q.offers) {
    s.offer_faults.push_back(
        o.falls ? std::string()
                : "Le coût " + vertex_phrase(m, o.sommet, french_link::de) + " ne baisse pas : le chemin par " +
                      expanded + " coûte " + number(q.expanded_cost) + " + " + number(o.value) + " = " +
                      number(o.through) + ", pas moins que son coût " + question_cost(o.before) + ".");
  }

  s.choice.instruction =
      "Étape " + number(pass) + " : quel sommet fixe-t-on ? Cliquez-le sur le dessin, ou « aucun sommet ».";
  // A negative `chosen` stands for "aucun sommet" and has no label, so it is handled apart.
  if (q.chosen < 0) {
    s.choice.right = "Juste : il ne reste aucun sommet à fixer.";
    s.choice.answer = "Réponse : il ne reste aucun sommet atteint à fixer.";
  } else {
    const std::string chosen = vertex_label(m, q.chosen);
    s.choice.right = "Juste : on fixe " + chosen + ".";
    s.choice.answer = "Réponse : on fixe " + chosen +
                      ", le sommet atteint non fixé le moins cher (le plus petit numéro à coût égal).";
  }
  // Gives the position of the chosen vertex, to read its cost at the same index of
  // candidate_costs. It is end() when the chosen vertex is not a candidate, and the tie test below
  // checks this before it reads.
  const auto chosen_at = std::find(q.candidates.begin(), q.candidates.end(), q.chosen);
  for (std::size_t i = 0; i < q.candidates.size(); ++i) {
    const std::string cost = number(q.candidate_costs[i]);
    const std::string head = "Le sommet " + vertex_label(m, q.candidates[i]) + " coûte " + cost;
    // With candidates 1, 2 and 4 costing 5, 5 and 8 and vertex 1 chosen, 1 gets an empty entry, 2
    // the sentence on equal costs and 4 the one on a cheaper vertex.
    if (q.candidates[i] == q.chosen) {
      s.candidate_faults.emplace_back();
    } else if (chosen_at != q.candidates.end() &&
               q.candidate_costs[static_cast<std::size_t>(chosen_at - q.candidates.begin())] == q.candidate_costs[i]) {
      s.candidate_faults.push_back(head + ", autant " + vertex_phrase(m, q.chosen, french_link::que) +
                                   ", de plus petit numéro : à coût égal, on fixe le plus petit numéro.");
    } else {
      s.candidate_faults.push_back(head +
                                   ", mais un sommet atteint qui n'est pas fixé coûte moins : on fixe le moins cher.");
    }
  }
  return s;
}
