// The table of Dijkstra's passes as LaTeX, for a handout.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"

// The table of the passes of `m` as a LaTeX `tabular` with the rules of the
// booktabs package (\toprule, \midrule, \bottomrule): a comment line that
// names the package, the heading, then a row per pass, the cells of
// grid_of_passes() through latex_text(); then the lines of grid_legend() in
// a flushleft environment, in small type. What pdflatex compiles in a
// document that loads booktabs, the input in UTF-8 (LaTeX's default). In one
// piece, whatever its width; each line ended by a line end. Empty where
// there is no pass.
std::vector<std::string> passes_latex(const run_model& m);

// `text`, in UTF-8, as LaTeX prints it: its special characters escaped
// (\ { } $ & # % _ ~ ^ < > |), "∞" as $\infty$, "↓" as $\downarrow$, and a
// minus sign before a digit, at the start or after a blank or a
// parenthesis, as $-$.
std::string latex_text(const std::string& text);
