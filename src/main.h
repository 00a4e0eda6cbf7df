// Weighted directed graphs read from a description file: the record that holds
// one graph, and the operations that read it, build and print its adjacency
// and value matrices, and print the best path cost from a start vertex.
//
// Every operation writes its console lines to std::cout, one write and one
// flush per line, and leaves the stream's settings alone.
//
// Ownership of the arrays behind the record's pointers
// ----------------------------------------------------
// The arrays behind `matrixAdj`, `matrixVal` and `CC` belong to the module:
// the operation that sets a field allocates its array with new[], and
// releases with delete[] the array that field held before. A copy of a record
// shares these arrays with the original, so a copy made before `matrice` or
// `djikstra` replaces them is left with dangling pointers; the print
// operations, which take the record by value, only read its `nbSommets`.
// `distance` is never allocated, read or written by the module.
//
// A matrix made by `matrice` for n vertices is an array of n + 1 row
// pointers, each of the first n pointing to its own row of n cells, and the
// last one null. The null row lets the fills and prints find how many rows a
// matrix really has when `nbSommets` has changed since it was made: they work
// on the square of the smaller of the two sizes, so that no sequence of the
// module's operations reads or writes outside a matrix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One graph. Vertices are numbered 0 to nbSommets - 1; arc k runs from
// Initial[k] to Term[k] with value Val[k], in the order of the file. The
// record has no constructor, destructor or copy members: copies share the
// arrays behind its pointers.
struct graphe {
  int32_t nbSommets = 0;
  int32_t nbArcs = 0;  // the count the file declares, not the arcs read
  std::vector<int32_t> Initial;
  std::vector<int32_t> Term;
  std::vector<int32_t> Val;
  int32_t* distance = nullptr;
  int32_t** matrixAdj = nullptr;
  int32_t** matrixVal = nullptr;
  bool* CC = nullptr;  // per vertex: settled by the last djikstra call
};

// The best path to one vertex found so far. -1 in either field means that
// nothing has been found yet.
struct way {
  int64_t cout;
  int32_t prec;
};

// lecture()
//
// Reads the graph description file `mon_fichier`: a label, the vertex count,
// "nb_arc", the arc count, "graphe", then one triple per arc (initial vertex,
// value, terminal vertex) up to "FIN". Tokens are separated by spaces, tabs,
// line ends (LF or CR LF), vertical tabs and form feeds; a token's value is an
// optional sign and its leading digits, 0 if it has none, and saturates at the
// 32-bit bounds. Prints " Nombre de sommet : " followed by the count token as
// written. `nbSommets` takes the value of the last token before "nb_arc" and
// `nbArcs` that of the last one before "graphe"; the arcs are appended to
// those already in the record. An arc cut short by the end of the file is
// dropped. Returns false, printing nothing and leaving the record as it was,
// if the file cannot be opened (a missing or unreadable file, a directory, a
// name holding a NUL character); true otherwise.
bool lecture(graphe& dj, std::string mon_fichier);

// matrice()
//
// Makes both matrices at nbSommets x nbSommets (empty if nbSommets is 0 or
// less): every cell of `matrixAdj` 0, every cell of `matrixVal` -1. Releases
// the matrices an earlier call made. Returns true.
bool matrice(graphe& dj);

// matriceAdj()
//
// Sets to 1 the cell of `matrixAdj` at row Initial[k], column Term[k] for every
// arc read whose two ends lie in the matrix; other cells keep their value.
// Time: O(n + m). Returns false, doing nothing, if `matrixAdj` does not exist
// yet; true otherwise.
bool matriceAdj(graphe& dj);

// matriceVal()
//
// Writes Val[k] into the cell of `matrixVal` of every arc read whose two ends
// lie in the matrix, in file order, so the last of parallel arcs gives the
// value; an arc of value -1 looks like no arc. Time: O(n + m). Returns false,
// doing nothing, if `matrixVal` does not exist yet; true otherwise.
bool matriceVal(graphe& dj);

// printMatriceAdj(), printMatriceVal()
//
// Print the heading " Affichage Matrice Adj " (or " Affichage Matrice Val ")
// on a line of its own, then each row of `mat` on a line, every cell followed
// by " | ". Of the record only `nbSommets` is read: the square printed is
// nbSommets wide, or as wide as the rows `mat` has if that is fewer (rows up to
// a null row pointer, none at index nbSommets or beyond being read). A null
// `mat` prints the heading alone.
void printMatriceAdj(int32_t** mat, graphe dj);
void printMatriceVal(int32_t** mat, graphe dj);

// djikstra()
//
// Prints " Meilleurs chemin : v = c" for every vertex v in ascending order,
// where c is the cost of the best path from `enter` found by Dijkstra's
// method, or -1 where none is found. Considers the arcs at positions 0 to
// nbArcs - 1 that have both ends in range; costs are 64-bit and saturate.
// Replaces `CC` by a new array that flags the start and every vertex settled.
// Negative values are accepted: a settled vertex may still have its cost
// lowered, but is not expanded again. Time: O((n + m) log n) for values of 0
// or more. Prints nothing and returns true if nbSommets is 0 or less; if
// `enter` is out of range, prints -1 for every vertex, flags none and returns
// false; returns true otherwise.
bool djikstra(graphe& dj, int32_t enter);
