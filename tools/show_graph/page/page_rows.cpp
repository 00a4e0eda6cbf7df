/*
 * Fills either the grid or the blocks, and records which in `table`.
 */
#include "page/page_rows.h"

#include "text/passes_list.h"

passes_rows rows_of(const run_model& m, bool table) {
  passes_rows rows;
  rows.table = table;
  if (rows.table) {
    rows.grid = grid_of_passes(m);
  } else {
    rows.blocks = passes_list_blocks(m);
  }
  return rows;
}
