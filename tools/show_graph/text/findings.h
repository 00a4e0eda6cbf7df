// The findings of the check of a description file, as show_graph shows them.
#pragma once

#include <string>
#include <vector>

#include "main.h"

// The lines of each finding of `v`, the check of the file named `file`, in
// file order and in the form compilers use, so that editors and terminals
// can jump to it: "FICHIER:LIGNE:COLONNE: erreur: message" (or
// "avertissement"), "FICHIER: erreur: message" for a finding about the whole
// file, each followed by its notes, "FICHIER:LIGNE:COLONNE: note: message",
// in one piece with them. Then a last piece, one line: the counts of errors
// and warnings, and of the findings of each kind counted but not listed.
std::vector<std::string> findings_lines(const verification& v, const std::string& file);

// The counts of errors and warnings of `v`, as in "2 erreurs et 1
// avertissement" or "aucune erreur et aucun avertissement".
std::string findings_count(const verification& v);

// The last line of findings_lines(), without its line end: the
// counts of findings_count(), then those of the findings counted but not
// listed, "... ; 50 non listés, au-delà des 100 premiers de leur genre : 50
// « valeur négative »".
std::string findings_line(const verification& v);

// What the line of the default run says of the findings of `v`, which has
// some: its first error and its place, then how many other findings there
// are and how to see them, "erreur ligne 2, colonne 8 : arcs déclarés : 6,
// arcs lus : 5 (et 2 autres erreurs et 2 avertissements : show_graph
// --verifier pour les voir)", the error alone if it is the only finding;
// with warnings only, their count, "aucune erreur et 1 avertissement
// (show_graph --verifier pour les voir)".
std::string findings_summary(const verification& v);
