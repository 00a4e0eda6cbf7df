// The options of show_graph that do not go together.
#pragma once

#include <string>

#include "plan/command_line.h"

// combination_fault()
//
// What is wrong with the options of `cl` taken together, in the words of
// the line that refuses them, followed by the hint to the usage: --verifier
// with anything but the file, its --format, its --coordonnees and
// --non-oriente,
// --coordonnees without a DIMACS graph, --noms with a file of another
// format, whose names and places come with it, --lettres with --noms or
// with a table of roads, whose towns are named already, --arbre without a drawing or a page to apply
// to, --exercice without the page it makes or with --arbre, --chemins with
// a form of the passes that comes alone on standard output; empty if
// nothing is.
std::string combination_fault(const command_line& cl);
