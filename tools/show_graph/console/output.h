// The one place that writes show_graph's standard output, and owns its
// faults: a run whose results were not all written does not end as a
// success.
#pragma once

#include <string_view>

// Writes `text` to std::cout in one write and flushes it: a line, as the
// module writes its lines, or lines that stand together, such as the usage.
void write_at_once(std::string_view text);

// The status a run of status `status` ends with: kStatusFailed, said in one
// line, if standard output could not be written whole.
int checked_output(int status);
