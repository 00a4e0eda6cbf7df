// The findings of the check of a description file, as show_graph shows them.
#pragma once

#include <string>

#include "main.h"

// Prints on standard output each finding of `v`, the check of the file named
// `file`, in file order and in the form compilers use, so that editors and
// terminals can jump to it: "FICHIER:LIGNE:COLONNE: erreur: message" (or
// "avertissement"), "FICHIER: erreur: message" for a finding about the whole
// file. Then one line: the counts of errors and warnings, and of the findings
// of each kind counted but not listed.
void print_findings(const verification& v, const std::string& file);

// The counts of errors and warnings of `v`, as in "2 erreurs et 1
// avertissement" or "aucune erreur et aucun avertissement".
std::string findings_count(const verification& v);
