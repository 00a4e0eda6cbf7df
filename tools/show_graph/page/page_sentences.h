// The words of the page that change with the run: the sentence of each
// pass, what is said of negative values, the cells of the costs' table, the
// sentences of the exercise, and the templates whose slots the page's script
// fills. Each is written here once; the script only shows them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/pass_questions.h"
#include "model/run_model.h"

// A slot of a template, "{name}", and the text that fills it.
struct slot {
  const char* name;
  std::string text;
};

// filled()
//
// `text` with each slot "{name}" of `slots` replaced by its text, in one
// pass from the start: a text put in is not read again, so that a vertex
// named "{depart}" stays so. A slot not in `slots` is left as it is.
std::string filled(const std::string& text, const std::vector<slot>& slots);

// "a", "a et b", "a, b et c": `items` as a sentence lists them.
std::string listed(const std::vector<std::string>& items);

// The words between two vertices of a path: "0 → 2 → 1".
inline constexpr const char* kPathSeparator = " → ";

// A cost not known yet, on the drawing and in the costs' table.
inline constexpr const char* kNoCost = "–";

// A template of the page, by the name its data gives it.
struct page_template {
  const char* name;
  const char* text;
};

// The templates of every page: a vertex for a screen reader, a cost not
// known yet, and the sentences of the path of a vertex chosen at the last
// pass or before it. Slots: {sommet} the vertex, {depart} the start,
// {chemin} the vertices of its path joined by kPathSeparator, {cout} its
// cost.
const std::vector<page_template>& page_templates();

// The templates of an exercise, which say why an answer is wrong where it
// depends on what the student typed or clicked: {saisie} the text typed,
// {sommet} the vertex of the box or the vertex clicked, {developpe} the
// vertex expanded, each also after "de" and "à" ({de_sommet}, {a_sommet},
// {de_developpe}); and the score, {justes} of {questions}.
const std::vector<page_template>& exercise_templates();

// The sentence of the pass `view` of `m`: "Étape 2 : on développe 2 ; 2
// coûts baissent ; on fixe 1."; at the last pass, followed by the vertices
// that no path reaches ("Le sommet 3 n'est atteint par aucun chemin depuis
// 0.", the first ten of many).
std::string pass_sentence(const run_model& m, const pass_view& view);

// What the last pass says of negative values: a sentence, and the vertices
// it lists, each as the console names it (cost_difference_sentence()).
struct negative_values_text {
  std::string sentence;
  std::vector<std::string> list;
};

// What the page of `m` says of negative values where `negative` (some arc
// considered has one): where Dijkstra's costs are not the best ones and what
// these are, the first twenty of them, or that they are, or that a cycle of
// negative total makes best costs meaningless, or why they were not
// compared; nothing without negative values.
std::optional<negative_values_text> negative_values_sentences(const run_model& m, bool negative);

// The cells of vertex `v` in the costs' table of `m`: its best cost ("–" for
// none), and its path from the start, or its predecessor where `paths` is
// false (past a table's size the paths would take the square of the
// vertices).
std::string cost_cell(const run_model& m, std::size_t v);
std::string path_cell(const run_model& m, std::size_t v, bool paths);

// The sentences of a phase of a pass of an exercise: what it asks, what is
// said when the answer is right, and the answer when asked for it.
struct phase_sentences {
  std::string instruction;
  std::string right;
  std::string answer;
};

// The sentences of pass `pass` of an exercise, the question `q` of the run
// `m`: the pass it asks, said while it is asked; those of its falls, with, for K falls missing from an answer, the
// sentence at K - 1 of `missing`; those of its choice; per offer of `q`, why
// its cost does not fall when typed (empty for an offer whose cost falls,
// whose wrong values the template "mauvais_cout" answers); per candidate of
// `q`, why it is not the one settled (empty for the one that is).
struct question_sentences {
  std::string summary;  // the pass asked, "Étape 2 : on développe 1, de coût 4."
  phase_sentences falls;
  std::vector<std::string> missing;
  phase_sentences choice;
  std::vector<std::string> offer_faults;
  std::vector<std::string> candidate_faults;
};
question_sentences sentences_of(const run_model& m, const pass_question& q, std::size_t pass);
