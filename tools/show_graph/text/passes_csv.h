// The table of Dijkstra's passes as CSV, for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "model/run_model.h"
#include "text/passes_grid.h"

// What ends a record as the program writes it, so that the file holds CR LF:
// Windows' console stream writes a line end as CR LF itself.
#if defined(_WIN32)
inline constexpr const char* kCsvRecordEnd = "\n";
#else
inline constexpr const char* kCsvRecordEnd = "\r\n";
#endif

// The table of the passes of `m` as CSV (RFC 4180): the heading as its
// first record, then a record per pass, the cells of grid_of_passes() in
// UTF-8, each record ended by kCsvRecordEnd, a field between double quotes where it
// holds a comma, a double quote or a line end (a quote doubled inside). In
// one piece, whatever its width. Empty where there is no pass.
std::vector<std::string> passes_csv(const run_model& m);

// A field of a CSV record as RFC 4180 writes it.
std::string csv_field(const std::string& text);

// The records of `grid`'s heading and rows, as passes_csv() writes the
// passes'.
std::vector<std::string> grid_csv(const passes_grid& grid);
