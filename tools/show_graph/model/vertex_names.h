// The names file of --noms: a name for some vertices of a graph and, for a
// map, the place of each, read from a side file, since the description file
// holds numbers only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Where a vertex lies: x and y, for a map its longitude and latitude in
// decimal degrees, east and north positive.
struct vertex_place {
  double x = 0;
  double y = 0;
};

// The names and places of the vertices, per vertex. A name left empty is a
// vertex without a line, shown by its number. `places` is empty unless the
// file gives coordinates, and then holds every vertex's.
struct vertex_names {
  std::vector<std::string> names;
  std::vector<vertex_place> places;
};

// A mistake in a names file, at its line and column (1-based, in bytes), or
// of the whole file at line 0; `note`, if not empty, names a second place at
// `note_line`, `note_column`.
struct names_finding {
  int64_t line = 0;
  int64_t column = 0;
  std::string message;
  int64_t note_line = 0;
  int64_t note_column = 0;
  std::string note{};
};

// What read_vertex_names() makes of a file: the names, or the mistakes that
// make it unusable, of which at most kMaxNamesFindings are kept, `found`
// counting them all.
struct names_reading {
  vertex_names names;
  std::vector<names_finding> findings;
  uint64_t found = 0;
};
inline constexpr std::size_t kMaxNamesFindings = 100;

// The bytes a names file may hold: kNamesFileBaseBytes, plus
// kNamesFileBytesPerVertex a vertex of its graph, a few times what a line
// of a long name and its coordinates takes, so that a file that is no names
// file (/dev/zero, a file given for another) is refused before it fills the
// memory.
inline constexpr uint64_t kNamesFileBaseBytes = uint64_t{64} * 1024;
inline constexpr uint64_t kNamesFileBytesPerVertex = 256;
uint64_t names_file_limit(int32_t vertex_count);

// read_vertex_names()
//
// Reads a names file for a graph of `vertex_count` vertices from `in`: one
// line per vertex named, its number in decimal, a tab, its name, and
// optionally a tab, x, a tab, y (decimal numbers, "-71.06" or "4.2e1"). Lines
// end with LF, CR LF or a lone CR; a UTF-8 byte order mark at the start is
// skipped (the columns count its bytes, as the check's do); blank lines and
// lines whose first character is '#' are skipped; blanks around each field
// are dropped. The mistakes: a number that is not an integer or lies outside
// the graph, a vertex named twice (noted at its first line), an empty name, a
// name that is not UTF-8 or holds a control character (C0, DEL or C1, U+0080
// to U+009F), a line of 3 or more than 4 fields (a tab inside a name reads
// so), a coordinate that is not a number, a longitude outside -180 to 180 or
// a latitude outside -90 to 90, and a line with coordinates where the first
// line had none or the other way round (noted at that first line); with
// coordinates, a vertex without a line is a mistake of the whole file, since
// it could not be placed. A file longer than names_file_limit() is read up
// to it, a mistake at the line and column where it passes it, and no
// further. Memory: the names and the places, and one line at a time.
names_reading read_vertex_names(std::istream& in, int32_t vertex_count);

// The lines that show the findings of `r`, read from the file named `file`,
// in the form compilers use: "FICHIER:LIGNE:COLONNE: erreur: message", each
// followed by its note, "FICHIER:LIGNE:COLONNE: note: message", and
// "FICHIER: erreur: message" for the whole file. Each ends with a line end.
std::vector<std::string> names_finding_lines(const names_reading& r, const std::string& file);
