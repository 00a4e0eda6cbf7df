// The rows of the passes as the page shows them, one a pass: the cells of
// the classroom table, or, past a table's size, the blocks of the list.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/passes_grid.h"

struct passes_rows {
  bool table = false;               // the table's cells; the list's blocks otherwise
  passes_grid grid;                 // with `table`
  std::vector<std::string> blocks;  // without: per pass, its lines as --etapes=liste prints them
};

// The rows of the passes of `m`: its table's cells with `table`, its list's
// blocks without.
passes_rows rows_of(const run_model& m, bool table);
