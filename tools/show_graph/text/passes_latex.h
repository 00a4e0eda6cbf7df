// The table of Dijkstra's passes as LaTeX, for a handout.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/latex_characters.h"
#include "text/passes_grid.h"

// The table of the passes of `m` as a LaTeX `tabular` with the rules of the
// booktabs package (\toprule, \midrule, \bottomrule): a comment line that
// names what a document needs for it, the heading, then a row per pass, the
// cells of grid_of_passes() through latex_text(); then the lines of
// grid_legend() in a flushleft environment, in small type. The input is in
// UTF-8 (LaTeX's default). What pdflatex compiles in a document that loads
// booktabs, where the names need no more (latex_input_of()); the comment
// line asks for \usepackage[T1]{fontenc} as well where they need T1, and
// for lualatex or xelatex with fontspec and a font that has their
// characters where they need more. In one piece, whatever its width; each
// line ended by a line end. Empty where there is no pass.
std::vector<std::string> passes_latex(const run_model& m);

// The LaTeX table of `grid`'s cells, as passes_latex() writes the passes',
// its first comment naming it `title`, then `legend`.
std::vector<std::string> grid_latex(const passes_grid& grid, const std::vector<std::string>& legend,
                                    const std::string& title);

// `text`, in UTF-8, as LaTeX prints it: its special characters escaped
// (\ { } $ & # % _ ~ ^ < > | " `), "∞" as $\infty$, "↓" as $\downarrow$, a
// minus sign before a digit, at the start or after a blank or a
// parenthesis, as $-$, the quotes of "''" as straight ones, and "--" and
// ",," kept apart by an empty group, so that no ligature of TeX's fonts
// turns them into a dash or a quote; a lone "'" stays TeX's apostrophe.
std::string latex_text(const std::string& text);

// What a document needs to compile latex_text(text): the most that one of
// its characters needs (latex_input_for()), T1 for a double quote.
latex_input latex_input_of(const std::string& text);
