// Whether the standard streams lead to a terminal (a console on Windows),
// and how wide standard output's is.
#pragma once

#include <cstddef>

bool error_is_terminal();
bool output_is_terminal();

// The columns of the terminal that standard output leads to: its window's
// width as the terminal gives it, else the COLUMNS variable where it holds
// a positive decimal number (a terminal that knows no width of its own), else
// 80.
std::size_t output_width();
