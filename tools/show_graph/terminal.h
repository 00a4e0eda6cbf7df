// Whether the standard streams lead to a terminal (a console on Windows).
#pragma once

bool error_is_terminal();
bool output_is_terminal();
