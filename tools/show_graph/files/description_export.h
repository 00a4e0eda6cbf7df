// The graph read, whatever its format, written as a description file that
// lecture() reads back into the same record, and its names file.
#pragma once

#include <cstdio>
#include <string>

#include "main.h"
#include "model/vertex_names.h"

// The label of the description file made from the file named `source`: its
// base name without its ending, blanks and control characters made '_',
// "export" where that leaves nothing or a word that the format reserves
// ("nb_arc", "graphe", "FIN").
std::string export_label(const std::string& source);

// write_description()
//
// Writes `dj` to `out` as a description file: "LABEL N", "nb_arc M",
// "graphe", a line "initial value terminal" per arc read, in their order,
// then "FIN", each line ended by LF, so that lecture() reads back the same
// nbSommets, nbArcs and arcs. Returns false, errno set, where a write
// fails. Memory: a buffer of fixed size.
bool write_description(std::FILE* out, const graphe& dj, const std::string& label);

// Whether `names` gives a name or a place to any vertex, which a names file
// then keeps.
bool has_names(const vertex_names& names);

// write_names()
//
// Writes `names` to `out` as the names file that --noms reads for a graph
// of `vertex_count` vertices: a line "V<TAB>NAME" per vertex named, or
// "V<TAB>NAME<TAB>X<TAB>Y" per vertex where `names` gives places, x and y
// written so that they read back the same; a vertex placed without a name
// is named by its number. Returns false, errno set, where a write fails.
bool write_names(std::FILE* out, const vertex_names& names, int32_t vertex_count);

// names_beside()
//
// Whether the names file of the description file `file` is written beside
// it: not where `file` is written in place (/dev/stdout, a FIFO), which has
// no folder of its own to hold another file.
bool names_beside(const std::string& file);

// names_file_beside()
//
// The names file written beside the description file `file`: "_noms"
// before its ending ("routes.txt" gives "routes_noms.txt"), or after its
// name where it has none.
std::string names_file_beside(const std::string& file);

// What export_graph() could not write: the file and why, both empty when
// all was written.
struct export_fault {
  std::string file;
  std::string why;
};

// export_graph()
//
// Writes `dj` to the file named `file` as write_description() does, with
// the label `label`, and where has_names(`names`) and names_beside(`file`),
// the names file names_file_beside(`file`) as write_names() does, each whole or not at
// all (write_whole_file_by()): the names file is written once the
// description is. Returns the first file not written and why.
export_fault export_graph(const std::string& file, const graphe& dj, const vertex_names& names,
                          const std::string& label);
