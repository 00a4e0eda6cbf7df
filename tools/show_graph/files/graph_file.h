// The graph file of a run in a format other than the description file: a
// table of roads or a DIMACS graph with its coordinates, read with its
// progress, its findings said as the check of a description file says its
// own.
#pragma once

#include <optional>
#include <string>

#include "console/progress.h"
#include "files/format_findings.h"
#include "files/graph_format.h"
#include "main.h"
#include "model/vertex_names.h"

// What a run keeps of a graph file of another format: the names and places
// it gives, and the verdict on it in the form of the check of a description
// file, so that the line of the run and the page show its warnings alike.
struct other_graph {
  vertex_names names;
  verification verdict;
};

// read_other_graph()
//
// Reads the file named `file` (standard input for "-") of format `format`,
// not the description format, into `dj`, a new record, showing on `p` how
// far it is; for a DIMACS graph, its coordinates from the file `places`, or
// else from places_beside(`file`) where that file exists (standard input has
// none beside it). Returns the graph's names and places, and its warnings;
// nothing where the run cannot go on, after saying why on standard error:
// one line for a file that cannot be read, with the reason; where a file has
// errors, each finding in the form compilers use, then one line that
// refuses the file and counts them.
std::optional<other_graph> read_other_graph(const std::string& file, graph_format format,
                                            const std::optional<std::string>& places, graphe& dj, progress& p);

// check_other_graph()
//
// --verifier on a file of another format: prints on standard output its
// findings and those of its coordinates file (as read_other_graph() finds
// it), in file order, each in the form compilers use, then their counts.
// Returns 0 when none is an error, kStatusFound otherwise, kStatusFailed
// after one line on standard error where a file cannot be read. The arcs
// are held as they are read: the check takes the memory of the graph.
int check_other_graph(const std::string& file, graph_format format, const std::optional<std::string>& places,
                      progress& p);

// The verdict of the findings `findings`, in the form of the check of a
// description file: the same places, severities and messages, and counts.
verification verdict_of(const format_findings& findings);
