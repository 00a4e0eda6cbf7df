// A vertex named inside a French sentence: the word before it joined to it
// as French writes it, for every output that names a vertex in a sentence.
#pragma once

#include <cstdint>
#include <string>

#include "model/run_model.h"

// The word a sentence puts before a vertex.
enum class french_link : unsigned char {
  de,   // "le coût de …"
  a,    // "un arc va … à …"
  que,  // "autant que …"
};

// linked_name()
//
// `label`, the text a vertex is shown by, after `link` in a sentence, where
// `name` is the vertex's name ("" for a vertex shown by its number or by
// what stands for it, whose label is then that): "de" and "que" elided before a vowel or a mute
// h ("d'Aix-en-Provence (1)", "qu'Orange (7)"), "de" and "à" joined to the
// article of a name beginning "Le " or "Les " ("du Havre (3)", "aux Baux
// (4)"), and a number named as a vertex ("du sommet 1", "au sommet 1",
// "que le sommet 1", "du sommet A"). An h counts as mute, as in most town names.
std::string linked_name(french_link link, const std::string& name, const std::string& label);

// vertex_phrase()
//
// Vertex `v` of `m` after `link`, as vertex_label() shows it and
// linked_name() joins it: "d'Aix-en-Provence (1)", "du sommet 1".
std::string vertex_phrase(const run_model& m, int32_t v, french_link link);
std::string vertex_phrase(const run_model& m, std::size_t v, french_link link);
