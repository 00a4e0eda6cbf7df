#include "page/page_data.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "model/pass_questions.h"
#include "model/pass_states.h"
#include "model/vertex_phrases.h"
#include "page/page_sentences.h"

namespace {

// Members in the order written, which page_data.md follows.
using json = nlohmann::ordered_json;

// A cost: a number, or a string of its digits where a script's numbers,
// doubles, would not hold it exactly (the script only shows it).
json cost(int64_t c) {
  constexpr int64_t kExact = int64_t{1} << 53;
  return c > kExact || c < -kExact ? json(std::to_string(c)) : json(c);
}

json cost_or_none(int64_t c, bool known) { return known ? cost(c) : json(nullptr); }

json vertex_or_none(int32_t v) { return v < 0 ? json(nullptr) : json(v); }

json arc_or_none(std::size_t arc) { return arc == kNoTreeArc ? json(nullptr) : json(arc); }

json text_or_none(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

// An empty column of `size` values.
json column(std::size_t size) {
  json values = json::array();
  values.get_ref<json::array_t&>().reserve(size);
  return values;
}

const char* path_state_name(path_state s) {
  switch (s) {
    case path_state::found: return "trouve";
    case path_state::loops: return "boucle";
    case path_state::absent: break;
  }
  return "absent";
}

// The vertices: the name each is shown by, its place where the names file
// gives one, and where its predecessors lead once the passes are over.
json vertices_table(const run_model& m) {
  const std::size_t n = m.paths.chemin.size();
  json names = column(n);
  json after_de = column(n);
  json after_a = column(n);
  json paths = column(n);
  for (std::size_t v = 0; v < n; ++v) {
    names.push_back(vertex_label(m, v));
    if (!m.names.names.empty()) {
      after_de.push_back(vertex_phrase(m, v, french_link::de));
      after_a.push_back(vertex_phrase(m, v, french_link::a));
    }
    paths.push_back(path_state_name(m.path_states[v]));
  }
  json table = json::object();
  table["noms"] = std::move(names);
  // Without a name, the script makes these from the templates "de_numero"
  // and "a_numero": a large graph's page does not hold them twice.
  const bool named =
      std::any_of(m.names.names.begin(), m.names.names.end(), [](const std::string& s) { return !s.empty(); });
  if (named) {
    table["noms_de"] = std::move(after_de);
    table["noms_a"] = std::move(after_a);
  }
  if (has_places(m) && m.names.places.size() == n) {
    json x = column(n);
    json y = column(n);
    for (const vertex_place& p : m.names.places) {
      x.push_back(p.x);
      y.push_back(p.y);
    }
    table["x"] = std::move(x);
    table["y"] = std::move(y);
  }
  table["chemins"] = std::move(paths);
  return table;
}

// Every arc read, in file order.
json arcs_table(const graphe& dj) {
  const std::size_t arcs = nombreArcsLus(dj);
  json initial = column(arcs);
  json values = column(arcs);
  json terminal = column(arcs);
  for (std::size_t k = 0; k < arcs; ++k) {
    initial.push_back(dj.Initial[k]);
    values.push_back(dj.Val[k]);
    terminal.push_back(dj.Term[k]);
  }
  json table = json::object();
  table["initiaux"] = std::move(initial);
  table["valeurs"] = std::move(values);
  table["terminaux"] = std::move(terminal);
  return table;
}

// The positions of the arcs read that the best paths ignore.
json ignored_arcs(const graphe& dj) {
  json ignored = json::array();
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (!arcConsidere(dj, k)) ignored.push_back(k);
  }
  return ignored;
}

// The vertices whose view the passes change, pass after pass.
struct changes_table {
  json passes = json::array();
  json vertices = json::array();
  json states = json::array();
  json costs = json::array();
  json predecessors = json::array();
  json arcs = json::array();

  void add(std::size_t pass, std::size_t v, const vertex_view& w) {
    const bool known = w.state != vertex_state::inconnu;
    passes.push_back(pass);
    vertices.push_back(v);
    states.push_back(state_name(w.state));
    costs.push_back(cost_or_none(w.cost, known));
    predecessors.push_back(known ? vertex_or_none(w.prec) : json(nullptr));
    arcs.push_back(arc_or_none(w.tree_arc));
  }

  json table() {
    json t = json::object();
    t["etapes"] = std::move(passes);
    t["sommets"] = std::move(vertices);
    t["etats"] = std::move(states);
    t["couts"] = std::move(costs);
    t["precedents"] = std::move(predecessors);
    t["arcs"] = std::move(arcs);
    return t;
  }
};

// A vertex's view before any pass: no cost, no predecessor, no arc.
bool is_blank(const vertex_view& w) {
  return w.state == vertex_state::inconnu && w.cost == -1 && w.prec == -1 && w.tree_arc == kNoTreeArc;
}

// The row of pass `pass`: its cells and the positions of those of settled
// vertices, or its block.
void add_row(json& pass_data, const passes_rows& rows, std::size_t pass) {
  if (!rows.table) {
    if (pass < rows.blocks.size()) pass_data["bloc"] = rows.blocks[pass];
    return;
  }
  if (pass >= rows.grid.rows.size()) return;
  json cells = json::array();
  json settled = json::array();
  const std::vector<grid_cell>& row = rows.grid.rows[pass];
  for (std::size_t c = 0; c < row.size(); ++c) {
    cells.push_back(row[c].text);
    if (row[c].settled) settled.push_back(c);
  }
  pass_data["ligne"] = json{{"cases", std::move(cells)}, {"fixes", std::move(settled)}};
}

json phase_json(const phase_sentences& s) {
  return json{{"consigne", s.instruction}, {"juste", s.right}, {"reponse", s.answer}};
}

// What pass `pass` asks in an exercise, the question `q`, with what answers
// it and the sentences said of each answer.
json question_json(const run_model& m, const pass_question& q, std::size_t pass) {
  const question_sentences said = sentences_of(m, q, pass);
  json offers = json::array();
  for (std::size_t i = 0; i < q.offers.size(); ++i) {
    const pass_offer& o = q.offers[i];
    json offer = json::object();
    offer["sommet"] = o.sommet;
    offer["avant"] = cost_or_none(o.before, o.before != -1);
    offer["valeur"] = cost(o.value);
    offer["par"] = cost(o.through);
    offer["baisse"] = o.falls;
    offer["apres"] = cost_or_none(o.after, o.falls || o.after != -1);
    offer["faute"] = text_or_none(said.offer_faults[i]);
    offers.push_back(std::move(offer));
  }
  json candidates = json::array();
  for (std::size_t i = 0; i < q.candidates.size(); ++i) {
    candidates.push_back(json{{"sommet", q.candidates[i]},
                              {"cout", cost(q.candidate_costs[i])},
                              {"faute", text_or_none(said.candidate_faults[i])}});
  }
  json question = json::object();
  question["developpe"] = q.expanded;
  question["cout"] = cost(q.expanded_cost);
  question["offres"] = std::move(offers);
  question["candidats"] = std::move(candidates);
  question["choisi"] = vertex_or_none(q.chosen);
  json falls = phase_json(said.falls);
  falls["manquent"] = said.missing;
  question["baisses"] = std::move(falls);
  question["choix"] = phase_json(said.choice);
  question["resume"] = said.summary;
  return question;
}

json templates_json(const std::vector<page_template>& templates, json into) {
  for (const page_template& t : templates) into[t.name] = t.text;
  return into;
}

}  // namespace

std::string page_data(const run_model& m, const passes_rows& rows, bool exercise, bool negative) {
  const graphe& dj = *m.graph;
  const std::size_t n = m.paths.chemin.size();
  const std::vector<pass_question> questions = exercise ? pass_questions(m) : std::vector<pass_question>{};

  json passes = json::array();
  changes_table changes;
  pass_view view = first_pass(m);
  do {
    json pass = json::object();
    pass["phrase"] = pass_sentence(m, view);
    json falls = json::array();
    if (view.pass == 0) {
      for (std::size_t v = 0; v < view.vertices.size(); ++v) {
        if (!is_blank(view.vertices[v])) changes.add(0, v, view.vertices[v]);
      }
    } else {
      for (const std::size_t v : view.changed) changes.add(view.pass, v, view.vertices[v]);
      for (const baisse& b : m.passes[view.pass - 1].baisses) falls.push_back(b.arc);
    }
    pass["baisses"] = std::move(falls);
    add_row(pass, rows, view.pass);
    if (view.pass > 0 && view.pass - 1 < questions.size()) {
      pass["question"] = question_json(m, questions[view.pass - 1], view.pass);
    }
    passes.push_back(std::move(pass));
  } while (next_pass(m, view));

  json cost_cells = column(n);
  json path_cells = column(n);
  for (std::size_t v = 0; v < n; ++v) {
    cost_cells.push_back(cost_cell(m, v));
    path_cells.push_back(path_cell(m, v, rows.table));
  }

  json data = json::object();
  data["version"] = kPageDataVersion;
  data["exercice"] = exercise;
  data["depart"] = m.start;
  data["sommets"] = vertices_table(m);
  data["arcs"] = arcs_table(dj);
  data["arcs_ignores"] = ignored_arcs(dj);
  data["etapes"] = std::move(passes);
  data["changements"] = changes.table();
  data["tableau_couts"] = json{{"cases_couts", std::move(cost_cells)}, {"cases_chemins", std::move(path_cells)}};
  if (const std::optional<negative_values_text> said = negative_values_sentences(m, negative)) {
    data["valeurs_negatives"] = json{{"phrase", said->sentence}, {"liste", said->list}};
  } else {
    data["valeurs_negatives"] = nullptr;
  }
  data["phrases"] = templates_json(page_templates(), json::object());
  if (exercise) data["phrases"] = templates_json(exercise_templates(), std::move(data["phrases"]));
  // The names and the sentences are UTF-8 (the names file is checked so);
  // a byte that is not would be replaced rather than end the run.
  return data.dump(-1, ' ', false, json::error_handler_t::replace);
}
