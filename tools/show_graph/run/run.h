// One run of show_graph: what its command line asks for, on a record.
#pragma once

#include "main.h"
#include "plan/command_line.h"

// Does what `cl` asks for, reading the file into `dj`, which the caller
// releases: prints the results on standard output and each fault in one line
// on standard error, where a long run shows its progress when standard error
// is a terminal and standard output is not (progress.h), erased before the
// run returns. Returns the exit status: 0, kStatusFound when the check
// finds an error, kStatusFailed when the run cannot do what was asked.
// Allocation failures pass through.
int run_show_graph(const command_line& cl, graphe& dj);
