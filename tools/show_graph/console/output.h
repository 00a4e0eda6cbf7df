// The one place that writes show_graph's standard output, and owns its
// faults: a run whose results were not all written does not end as a
// success.
#pragma once

#include <string>

// Writes `line`, which ends with a line end, to std::cout in one write and
// flushes it, as the module writes its lines.
void print_result_line(const std::string& line);

// The status a run of status `status` ends with: kStatusFailed, said in one
// line, if standard output could not be written whole.
int checked_output(int status);
