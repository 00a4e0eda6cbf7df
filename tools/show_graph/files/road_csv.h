// A table of roads, as a spreadsheet saves it (CSV): a row a road, from a
// town to a town, its distance, and optionally the places of both towns.
#pragma once

#include <istream>

#include "files/format_findings.h"
#include "main.h"

// read_road_csv()
//
// Reads a table of roads from `in` into `dj`, a new record, reading it once
// through a buffer of fixed size. A row is an arc: the town it leaves, the
// town it reaches, its distance, and optionally four cells more, x and y of
// the first town, then x and y of the second (longitude and latitude in
// decimal degrees), each pair given whole or left empty. Cells are separated
// by the first of a tab, ';' or ',' that the first row holds outside quotes,
// in that order; a cell between double quotes may hold the separator, and
// "" stands for a quote in it; blanks around a cell are dropped, and empty
// cells at the end of a row. A UTF-8 byte order mark, blank lines and a
// first row whose third cell holds no digit (a header) are skipped. A town
// is numbered by its first appearance, from 0, the first town of a row
// before the second; its name, the cell as written, is its name in the
// result. A distance is an integer within 32 bits; one written with a
// decimal mark ('.' or ',') is taken only when its decimals are zeros
// ("465,0"), since the record holds integers and rounding would change the
// graph silently. A place may be given on any row that names the town, and
// must then be the same on every row that gives one; where any town has a
// place, every town must have one. Sets nbSommets to the towns, nbArcs to
// the rows read, the arcs in the order of the rows. The mistakes, errors at
// their line and column: a cell missing or empty, a name that is not UTF-8
// or holds a control character, a distance that is not a number, not an
// integer or beyond 32 bits, a coordinate that is not a number or lies
// outside -180 to 180 (x) or -90 to 90 (y), half a pair, a cell too many, a
// quote left open or followed by more than blanks, a town placed twice
// apart (noted at its first place), a town without a place among placed
// ones (of the whole file), and no road at all. Warnings: a negative
// distance, and -1, which the value matrix shows as no arc. A row with an
// error adds no arc. Memory: the record, the names, the places and a chunk
// of the file.
format_reading read_road_csv(std::istream& in, graphe& dj);
