// The table of Dijkstra's passes as Markdown, for a handout.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/passes_grid.h"

// The table of the passes of `m` as a GitHub-flavoured Markdown table: the
// heading, the row that aligns the pass numbers right, then a row per pass,
// the cells of grid_of_passes() in UTF-8, padded so that the columns line
// up in the text too; then an empty line and the lines of grid_legend() as
// a list. In one piece, whatever its width; each line ended by a line end.
// Empty where there is no pass.
std::vector<std::string> passes_markdown(const run_model& m);

// `text` as Markdown shows it literally: a backslash before each character
// that Markdown would read as markup in a line or a table cell.
std::string markdown_text(const std::string& text);

// The Markdown table of `grid`'s cells, as passes_markdown() writes the
// passes', then `legend`.
std::vector<std::string> grid_markdown(const passes_grid& grid, const std::vector<std::string>& legend);
