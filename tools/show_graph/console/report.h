// show_graph's standard error: its lines, which erase the progress line
// first, and its exit statuses.
#pragma once

#include <string>

// Exit statuses as grep's: 0 all went well, 1 the check found an error, 2 the
// program could not do its job (a usage error, a file it cannot read or
// write, a graph too big).
inline constexpr int kStatusFound = 1;
inline constexpr int kStatusFailed = 2;

// Writes "show_graph : " and `message` on a line of standard error, after
// standard output's lines so far (both may go to one file), and after
// erasing the progress line if one is shown.
void report(const std::string& message);

// Writes `line`, which ends with a line end, to standard error as it is,
// after standard output's lines so far and after erasing the progress line
// if one is shown.
void report_line(const std::string& line);

// Reports `message` and returns kStatusFailed.
int fail(const std::string& message);
