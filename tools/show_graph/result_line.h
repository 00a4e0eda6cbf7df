// The lines of show_graph's own on standard output.
#pragma once

#include <string>

// Writes `line`, which ends with a line end, to std::cout in one write and
// flushes it, as the module writes its lines.
void print_result_line(const std::string& line);
