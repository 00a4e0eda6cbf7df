// The files of the 9th DIMACS challenge on shortest paths: a graph (.gr) and
// the coordinates of its vertices (.co).
#pragma once

#include <cstdint>
#include <istream>

#include "files/format_findings.h"
#include "main.h"

// read_dimacs_graph()
//
// Reads a .gr file from `in` into `dj`, a new record, once through a buffer
// of fixed size: lines "c ..." (comments), one problem line "p sp N M" before
// the arcs, and one line "a U V W" per arc from vertex U to vertex V of
// length W; fields are separated by spaces or tabs, blank lines skipped, and
// lines end with LF, CR LF or a lone CR. The file numbers its vertices from 1
// to N: its vertex U is the record's vertex U - 1. Sets nbSommets to N,
// nbArcs to M and the arcs in the order of the file. The mistakes, errors at
// their line and column: a line of another type, a second problem line, a
// problem other than "sp", a line with a field missing or one too many, a
// number that is not an integer, a vertex count of 0 or less, a count, a
// vertex or a length beyond 32 bits, a vertex outside 1 to N, an arc before
// the problem line (once), M other than the arcs read (at M), and no
// problem line at all; the findings in file order. Warnings: a negative length, and -1, which the value matrix shows
// as no arc. A line with an error adds no arc. Memory: the record and a chunk
// of the file; the arcs are given room for M at once, within what the file's
// size can hold.
format_reading read_dimacs_graph(std::istream& in, graphe& dj);

// read_dimacs_places()
//
// Reads a .co file from `in` for a graph of `vertex_count` vertices: lines
// "c ...", one problem line "p aux sp co N", then "v ID X Y" per vertex, X
// and Y integers, the longitude and the latitude in millionths of a degree
// as the challenge's road graphs give them. Returns the places in degrees,
// per vertex of the record (the file's vertex ID is the record's ID - 1), in
// `names.places`. The mistakes, errors: those of read_dimacs_graph() for the
// lines, a problem line other than "p aux sp co N", N other than
// `vertex_count`, a vertex outside the graph or placed twice (noted at its
// first line), a longitude outside -180 to 180 degrees or a latitude outside
// -90 to 90, and a vertex without a line (of the whole file). Memory: the
// places, 4 bytes a vertex more, and a chunk of the file.
format_reading read_dimacs_places(std::istream& in, int32_t vertex_count);
