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
// the operation that sets a field first allocates its new array with new[],
// and only then releases with delete[] the array the field held before, so
// that both are held for a moment and a failed allocation leaves the old one
// in place. A copy of a record shares these arrays with the original, so a
// copy made before `matrice` or `djikstra` replaces them is left with
// dangling pointers; the print operations, which take the record by value,
// only read its `nbSommets`. `distance` is never allocated, read or written
// by the module.
//
// A matrix made by `matrice` for n vertices is an array of n + 1 row
// pointers, each of the first n pointing to its own row of n cells, and the
// last one null. The null row lets the fills and prints find how many rows a
// matrix really has when `nbSommets` has changed since it was made: they work
// on the square of the smaller of the two sizes, so that no sequence of the
// module's operations reads or writes outside a matrix.
//
// A failed allocation
// -------------------
// The module throws no exception of its own. When an allocation fails, its
// std::bad_alloc passes through to the caller, and the operation leaves the
// record as it was before the call: the same counts, arcs and pointers, the
// arrays behind them untouched, nothing leaked, so that the record can still
// be used and released. Lines printed before the failure stay printed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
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

// The best paths from one start vertex, as meilleursChemins() leaves them.
struct parcours {
  int32_t enter = -1;         // the start vertex asked for
  bool enterInGraph = false;  // `enter` lies in 0 to nbSommets - 1
  std::vector<way> chemin;    // per vertex: best cost and predecessor
  std::vector<bool> CC;       // per vertex: settled
};

// What cheminVers() found for one vertex.
enum class etatChemin {
  trouve,  // a path from the start, in the vertices given back
  absent,  // no path: the vertex is not reached, or not in the graph
  boucle,  // the predecessors loop without leading back to the start
};

// The kinds of finding of verifier(), in no particular order.
enum class genreConstat {
  ouverture,          // the file cannot be opened
  finPrematuree,      // the file ends before the counts or the arcs, or inside an arc
  compteAbsent,       // no token gives the vertex count or the arc count
  jetonsEnTrop,       // more than one token before "nb_arc" or "graphe"
  sommetsNonPositif,  // a vertex count of 0 or less
  pasUnEntier,        // a count, vertex or value token that is not a plain integer
  hors32Bits,         // a number beyond 32 bits, read as the nearest bound
  sommetHorsGraphe,   // an arc end outside 0 to nbSommets - 1
  nbArcsDifferent,    // the declared arc count is not the number of arcs read
  finAbsente,         // no "FIN": the arcs end with the file
  apresFin,           // tokens after "FIN", never read
  valeurNegative,     // a value below 0 other than -1
  valeurMoinsUn,      // a value of -1, which the value matrix shows as no arc
};
inline constexpr std::size_t nbGenresConstat = 13;

// What a kind of finding is: an error (the results describe another graph
// than the file seems to mean) or a warning (legal but suspicious), and its
// name in French, as a summary names the findings of a kind.
struct descriptionGenre {
  bool erreur = false;
  const char* nom = "";
};

// decrireGenre()
//
// The severity and the name of the kind `genre`, from the one table of the
// kinds that verifier() and lectureVerifiee() use for their findings.
descriptionGenre decrireGenre(genreConstat genre);

// The findings of one kind that verifier() lists; the others are counted.
inline constexpr std::size_t nbConstatsParGenre = 100;

// One finding of verifier(): where it is, how grave, and what it is.
struct constat {
  int64_t ligne = 0;    // 1-based; 0 for a finding about the whole file
  int64_t colonne = 0;  // 1-based, in bytes; 0 with `ligne`
  bool erreur = false;  // an error: the results describe another graph than the file seems to mean;
                        // otherwise a warning: legal but suspicious
  genreConstat genre = genreConstat::ouverture;
  std::string message;  // in French, without the position
};

// What verifier() found in a description file.
struct verification {
  bool ouvert = false;       // the file could be opened
  bool nbSommetsLu = false;  // the file sets nbSommets, to `nbSommets`
  int32_t nbSommets = 0;
  bool nbArcsLu = false;  // the file sets nbArcs, to `nbArcs`
  int32_t nbArcs = 0;
  uint64_t nbArcsLus = 0;                          // the arcs lecture() appends
  std::vector<constat> constats;                   // in file order; at most nbConstatsParGenre of each kind
  uint64_t nbErreurs = 0;                          // every error found, listed or not
  uint64_t nbAvertissements = 0;                   // every warning found, listed or not
  std::array<uint64_t, nbGenresConstat> nbOmis{};  // per kind: found but not listed
};

// How a word of a description file reads as a number.
enum class formeNombre {
  entier,       // an optional sign and decimal digits, nothing else, within 32 bits
  pasUnEntier,  // anything else, read as its sign and leading digits (0 if none)
  hors32Bits,   // an integer beyond 32 bits, read as the nearest bound
};

// A word read as a number: the value lecture() gives it, and its shape.
struct nombreLu {
  int32_t valeur = 0;
  formeNombre forme = formeNombre::entier;
};

// lireNombre()
//
// Reads `mot` as lecture() reads every count, vertex and value of a file: an
// optional '+' or '-' and the decimal digits that follow it, 0 if none does,
// saturating at the 32-bit bounds ("12abc" is 12, "x7" is 0, "+007" is 7).
// Says whether `mot` is a plain integer, something else, or an integer
// beyond 32 bits.
nombreLu lireNombre(std::string_view mot);

// plageSommets()
//
// The vertices of a graph of `nbSommets` vertices, as messages name them:
// "0 à 4" for 5 vertices, "le graphe n'a aucun sommet" for 0 or less.
std::string plageSommets(int32_t nbSommets);

// nombreArcsLus(), arcDansLeGraphe(), arcConsidere()
//
// The arcs of `dj` as the operations see them. The arcs read are the
// positions held by all three sequences, should a caller have left them with
// different lengths. An arc read is in the graph when both its ends lie in 0
// to nbSommets - 1: the matrices show it (those of nbSommets vertices).
// An arc is considered by the best paths (djikstra(), meilleursChemins()) when
// it is in the graph and its position is below nbArcs as well.
std::size_t nombreArcsLus(const graphe& dj);
bool arcDansLeGraphe(const graphe& dj, std::size_t k);
bool arcConsidere(const graphe& dj, std::size_t k);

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
// name holding a NUL character); true otherwise. If an allocation fails, the
// record keeps the counts and the arcs it had, none of the arcs read so far
// appended, and the echo may have been printed.
bool lecture(graphe& dj, std::string mon_fichier);

// matrice()
//
// Makes both matrices at nbSommets x nbSommets (empty if nbSommets is 0 or
// less): every cell of `matrixAdj` 0, every cell of `matrixVal` -1. Releases
// the matrices an earlier call made, once both new ones are made: if an
// allocation fails, the record keeps the matrices it had. Returns true.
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
// where c is the cost of the best path from `enter` found by Dijkstra's method,
// or -1 where none is found. Considers the arcs at positions 0 to nbArcs - 1
// that have both ends in range; costs are 64-bit and saturate. Replaces `CC` by
// a new array that flags the start and every vertex settled. Each pass expands
// one vertex, offering its arcs in file order, then settles the cheapest vertex
// reached and not settled; the passes stop when no vertex is left to choose, so
// every settled vertex is expanded once however many vertices the graph
// declares. Negative values are accepted: a settled vertex may still have its
// cost lowered, but is not expanded again; a negative self loop lowers its
// vertex once, while that vertex is expanded. Time: O(n + m log C) for values
// of 0 or more, C the largest cost found (log C at most 64: a radix heap); with
// a negative value, O(n + m log m) (a 4-ary heap); each arc is offered at most
// once. Prints nothing and returns true if nbSommets is 0 or less; if `enter`
// is out of range, prints -1 for every vertex, flags none and returns false;
// returns true otherwise.
// Every allocation comes before the first line: if one fails, nothing is
// printed and `CC` is the array it was.
bool djikstra(graphe& dj, int32_t enter);

// printMeilleurChemin()
//
// Prints the line djikstra() prints for vertex `v` of cost `cout`,
// " Meilleurs chemin : v = c", in one write followed by a flush.
void printMeilleurChemin(int32_t v, int64_t cout);

// memoireMeilleursChemins()
//
// The bytes that djikstra() or meilleursChemins() allocate for `dj`, what
// the latter returns included, but for the growth of the heap's arrays: per
// vertex its cost and predecessor, its flags and its place among the arcs
// grouped by vertex; per arc considered its copy among them and an entry in
// the heap of vertices to settle. A caller can compare it with the memory it
// has before a call.
uint64_t memoireMeilleursChemins(const graphe& dj);

// meilleursChemins()
//
// Computes what djikstra(dj, enter) computes, prints nothing and leaves `dj`
// unchanged: for every vertex its best cost and predecessor (`cout` and `prec`,
// -1 where none is found; the start's `prec` is the start unless a negative
// value lowered its cost through another vertex) and whether it was settled
// (`CC`, the flags djikstra leaves). The same arcs, saturation, negative values
// and self loops as djikstra, and the same passes, which stop when no vertex is
// left to choose. The cases djikstra tells by its output and result: if
// nbSommets is 0 or less, `chemin` and `CC` are empty; if `enter` is outside
// the graph, `enterInGraph` is false, every vertex has -1, -1 and no flag is
// set; otherwise `enterInGraph` is true. Of equally cheap vertices the
// lowest-numbered is settled first, as in djikstra's passes, which decides the
// predecessors. Time: as djikstra, and with values of 0 or more the sorting of
// the vertices of each cost by number.
parcours meilleursChemins(const graphe& dj, int32_t enter);

// cheminVers()
//
// Puts into `sommets` the best path that `p` holds from its start to vertex
// `v`, following the predecessors back from `v`: the vertices from the start
// to `v`, in order; the start alone if `v` is the start. Returns trouve then;
// absent, leaving `sommets` empty, if `v` is not reached (a cost of -1) or not
// in the graph, or if the start was not; boucle, leaving `sommets` empty, if
// the predecessors of `v` loop without leading back to the start, which
// negative values can cause (found within nbSommets steps). With no negative
// value the arcs of the path add up to the cost of `v`; with negative values
// they may not, since a vertex whose cost is lowered after it was settled
// does not pass the lower cost on. Time: O(length of the path), or
// O(nbSommets) for a loop. If the room for the path cannot be allocated,
// `sommets` is left as it was.
etatChemin cheminVers(const parcours& p, int32_t v, std::vector<int32_t>& sommets);

// liberer()
//
// Releases every array the module allocated behind `dj` (both matrices and
// `CC`) and returns `dj` to the state of a new record: counts 0, no arc, null
// pointers. `distance`, which the module never allocates, is only set to null.
// Harmless on a new record or called twice. A copy of `dj` made before shares
// the arrays released, and must not be used or released afterwards.
void liberer(graphe& dj);

// verifier()
//
// Reads the description file `mon_fichier` as lecture() reads it, prints
// nothing, and returns what a new record would be given (`nbSommetsLu`,
// `nbSommets`, `nbArcsLu`, `nbArcs`, `nbArcsLus`) with the findings on the way,
// each with its line and column (CR LF counts as one line end). Errors: the
// file cannot be opened (`ouvert` false, the only finding) or ends early; a
// count missing, preceded by extra tokens, or a vertex count of 0 or less; a
// count, vertex or value token that is not a plain integer or is beyond 32
// bits; an arc end outside the graph; a declared arc count other than the
// arcs read. Warnings: no "FIN", tokens after "FIN", a negative value, a value
// of -1. Keeps the first 100 findings of each kind and counts the others in
// `nbOmis`. Memory is bounded whatever the file. Time: O(size of the file).
verification verifier(std::string mon_fichier);

// lectureVerifiee()
//
// Reads the description file `mon_fichier` into `dj` exactly as lecture()
// does (the same record, the same echo line), and returns on the way what
// verifier() returns for it, reading the file once: a file read from a pipe
// works as well as any. If the file cannot be opened, prints nothing, leaves
// `dj` as it was and returns the finding verifier() gives (`ouvert` false).
// The second form reads the stream `in` from where it stands, standard input
// for instance; it is read as an open file is. An allocation that fails
// leaves `dj` as lecture() leaves it. Time: O(size of the file).
verification lectureVerifiee(graphe& dj, std::string mon_fichier);
verification lectureVerifiee(graphe& dj, std::istream& in);
