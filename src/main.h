// Weighted directed graphs read from a description file: the record that holds
// one graph, and the operations that read it, build and print its adjacency
// and value matrices, and print the best path cost from a start vertex.
//
// Every operation writes its console lines to std::cout, one write and one
// flush per line, and leaves the stream's settings alone; djikstraSur() alone
// writes its lines to the stream it is given, in blocks.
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
#include <initializer_list>
#include <istream>
#include <ostream>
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

// The best path to one vertex found so far. A predecessor of -1 means that
// nothing has been found yet, and the cost is then -1; a cost of -1 alone
// does not, since arcs can add up to -1.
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

// The best path from a start to one vertex, as meilleurCheminVers() finds it.
struct trajet {
  bool dansLeGraphe = false;             // the start and the target lie in 0 to nbSommets - 1
  int64_t cout = -1;                     // the cost djikstra() prints for the target
  etatChemin etat = etatChemin::absent;  // what cheminVers() would say of the target's path
  std::vector<int32_t> sommets;          // the path from the start to the target, where `etat` is trouve
  uint64_t sommetsFixes = 0;             // the vertices settled before the search stopped, the start included
  bool bornesSuivies = false;            // the search went by the bounds it was given
};

// The kinds of finding of verifier(), one line each: its name, whether it is
// an error (the results describe another graph than the file seems to mean)
// or a warning (legal but suspicious), and its name in French. The enum, the
// count and decrireGenre() are all made from this list, so that a kind
// cannot lack its line. The findings themselves come in file order whatever
// their kind; the order of the lines is that of the kinds' values, which
// index `nbOmis` and in which a summary names the kinds it did not list: a
// new kind goes at the end, where the others keep their values and their
// place in a summary. GRAPHE_GENRES_CONSTAT(X) calls X(name, error, French
// name) once a line, for any table of the kinds a caller needs.
#define GRAPHE_GENRES_CONSTAT(X)                                              \
  /* the file cannot be opened */                                             \
  X(ouverture, true, "fichier illisible")                                     \
  /* the file ends before the counts or the arcs, or inside an arc */         \
  X(finPrematuree, true, "fin prématurée")                                    \
  /* no word gives the vertex count or the arc count */                       \
  X(compteAbsent, true, "compte absent")                                      \
  /* more than one word for the vertex count or the arc count */              \
  X(motsEnTrop, true, "mots en trop")                                         \
  /* a vertex count of 0 or less */                                           \
  X(sommetsNonPositif, true, "nombre de sommets non positif")                 \
  /* a count, vertex or value that is not a plain integer */                  \
  X(pasUnEntier, true, "pas un entier")                                       \
  /* a number beyond 32 bits, read as the nearest bound */                    \
  X(hors32Bits, true, "au-delà de 32 bits")                                   \
  /* an arc end outside 0 to nbSommets - 1 */                                 \
  X(sommetHorsGraphe, true, "sommet hors du graphe")                          \
  /* the declared arc count is not the number of arcs read */                 \
  X(nbArcsDifferent, true, "nombre d'arcs différent")                         \
  /* no "FIN": the arcs end with the file */                                  \
  X(finAbsente, false, "FIN absent")                                          \
  /* words after "FIN", never read */                                         \
  X(apresFin, false, "mots après FIN")                                        \
  /* a value below 0 other than -1 */                                         \
  X(valeurNegative, false, "valeur négative")                                 \
  /* a value of -1, which the value matrix shows as no arc */                 \
  X(valeurMoinsUn, false, "valeur -1")                                        \
  /* a word mistyped for "nb_arc", "graphe" or "FIN", which the file lacks */ \
  X(motMalEcrit, true, "mot mal écrit")                                       \
  /* no "nb_arc" before "graphe", or no "graphe" before the arcs */           \
  X(motAbsent, true, "mot absent")                                            \
  /* no label: the vertex count is taken for it */                            \
  X(etiquetteAbsente, true, "étiquette absente")                              \
  /* a line of arcs short of numbers: the arcs after it are read shifted */   \
  X(ligneCourte, true, "ligne d'arcs trop courte")                            \
  /* a line of arcs with numbers too many: the same */                        \
  X(ligneLongue, true, "ligne d'arcs trop longue")                            \
  /* a label of several words, the vertex count after it as meant */          \
  X(etiquetteEnPlusieursMots, false, "étiquette de plusieurs mots")           \
  /* a second arc from one vertex to another */                               \
  X(arcsParalleles, false, "arcs parallèles")

#define GRAPHE_GENRE_ENUMERATEUR(nom, erreur, texte) nom,
enum class genreConstat { GRAPHE_GENRES_CONSTAT(GRAPHE_GENRE_ENUMERATEUR) };
#undef GRAPHE_GENRE_ENUMERATEUR

#define GRAPHE_GENRE_UN(nom, erreur, texte) 0,
inline constexpr std::size_t nbGenresConstat =
    std::initializer_list<int>{GRAPHE_GENRES_CONSTAT(GRAPHE_GENRE_UN)}.size();
#undef GRAPHE_GENRE_UN

// What a kind of finding is: an error (the results describe another graph
// than the file seems to mean) or a warning (legal but suspicious), and its
// name in French, as a summary names the findings of a kind.
struct descriptionGenre {
  bool erreur = false;
  const char* nom = "";
};

// decrireGenre()
//
// The severity and the name of the kind `genre`, from its line of
// GRAPHE_GENRES_CONSTAT, the one list of the kinds that verifier() and
// lectureVerifiee() use for their findings.
descriptionGenre decrireGenre(genreConstat genre);

// The findings of one kind that verifier() lists; the others are counted.
inline constexpr std::size_t nbConstatsParGenre = 100;

// verifier() looks for parallel arcs among the first arcs read, this many:
// finding them all would take memory in proportion to the file.
inline constexpr std::size_t nbArcsCompares = 65536;

// A second place that a finding of verifier() concerns, shown after it.
struct remarque {
  int64_t ligne = 0;    // 1-based
  int64_t colonne = 0;  // 1-based, in bytes
  std::string message;  // in French, without the position
};

// One finding of verifier(): where it is, how grave, and what it is.
struct constat {
  int64_t ligne = 0;    // 1-based; 0 for a finding about the whole file
  int64_t colonne = 0;  // 1-based, in bytes; 0 with `ligne`
  bool erreur = false;  // an error: the results describe another graph than the file seems to mean;
                        // otherwise a warning: legal but suspicious
  genreConstat genre = genreConstat::ouverture;
  std::string message;          // in French, without the position
  std::vector<remarque> notes;  // the other places it concerns, if any; counted neither as errors nor warnings
};

// What verifier() found in a description file.
struct verification {
  bool ouvert = false;  // the file could be opened
  // When it could not: the errno the system gave as the file was opened or
  // its first bytes read (ENOENT for a missing file, EISDIR for a folder on
  // POSIX systems, EACCES...), EINVAL for a name holding a NUL character,
  // which is never given to the system, or 0 if the system gave none. A
  // caller can say why from it without opening the file again.
  int erreurOuverture = 0;
  bool nbSommetsLu = false;  // the file sets nbSommets, to `nbSommets`
  int32_t nbSommets = 0;
  bool nbArcsLu = false;  // the file sets nbArcs, to `nbArcs`
  int32_t nbArcs = 0;
  uint64_t nbArcsLus = 0;                          // the arcs lecture() appends
  std::vector<constat> constats;                   // in file order; at most nbConstatsParGenre of each kind
  uint64_t nbErreurs = 0;                          // every error found, listed or not
  uint64_t nbAvertissements = 0;                   // every warning found, listed or not
  std::array<uint64_t, nbGenresConstat> nbOmis{};  // per kind: found but not listed
  // lectureVerifiee() alone: where the word its echo shows lies, the vertex
  // count or the label when none follows, as an offset from where the stream
  // stood and a size in bytes; both 0 where the file has no word. A caller
  // that holds the echo back can read a long word again from there.
  uint64_t debutMotEcho = 0;
  uint64_t tailleMotEcho = 0;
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
// value, terminal vertex) up to "FIN". Tokens are separated by the bytes
// space, tab, LF, CR, vertical tab and form feed (\x20, \t, \n, \r, \v,
// \f), so that lines may end with LF, CR LF or a lone CR; every other byte,
// NUL, a non-breaking space or any non-ASCII byte included, belongs to a
// token. A token's value is an optional sign and its leading digits, 0 if it
// has none, and saturates at the 32-bit bounds. Prints " Nombre de sommet : "
// followed by the count token as written, or the label where none follows,
// and a line end, then flushes. No token is held whole: the echo of a long one
// is written as it is read again, a chunk at a time, except where the file
// cannot be read twice (a pipe), where the count token and the label are kept
// once as they are read; any other costs a few bytes, however long. `nbSommets`
// takes the value of the last token before "nb_arc" and `nbArcs` that of the
// last one before "graphe"; the arcs are appended to those already in the
// record. An arc cut short by the end of the file is dropped. Returns false,
// printing nothing and leaving the record as it was, if the file cannot be
// opened (a missing or unreadable file, a directory, a name holding a NUL
// character); true otherwise. If an allocation fails, the record keeps the
// counts and the arcs it had, none of the arcs read so far appended, and the
// echo may have been printed.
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

// djikstraSur()
//
// Does what djikstra(dj, enter) does, with the same result and the same `CC`,
// and writes its lines, byte for byte those djikstra() prints, to `out`
// rather than std::cout: in blocks of up to 64 KiB, each in one write, and
// without a flush, which is left to `out` and its caller. For a file or a
// pipe, where no reader waits for each line and a flush a line costs more
// than the best paths; djikstra() stays the one for a terminal. A failed
// allocation leaves `CC` and `out` as djikstra() leaves them.
bool djikstraSur(graphe& dj, int32_t enter, std::ostream& out);

// printMeilleurChemin()
//
// Prints the line djikstra() prints for vertex `v` of cost `cout`,
// " Meilleurs chemin : v = c", in one write followed by a flush.
void printMeilleurChemin(int32_t v, int64_t cout);

// memoireMeilleursChemins()
//
// The bytes that djikstra() or meilleursChemins() allocate for `dj`, what
// the latter returns included, but for the growth of the heap's small arrays:
// per vertex its cost and predecessor, its flags and its place among the arcs
// grouped by vertex; per arc considered its copy among them and an entry in
// the heap of vertices to settle, whose room is reserved once (pages never
// used are never touched); and, once for a graph with vertices, 270,336 bytes
// of the heap's chunks. 0 if nbSommets is 0 or less. A caller can compare it
// with the memory it has before a call.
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
// absent, leaving `sommets` empty, if `v` is not reached (no predecessor) or
// not in the graph, or if the start was not; a vertex that arcs bring to a
// cost of -1 is reached, and has its path, though djikstra() prints -1 for it
// as for a vertex not reached. Returns boucle, leaving `sommets` empty, if
// the predecessors of `v` loop without leading back to the start, which
// negative values can cause (found within nbSommets steps). With no negative
// value the arcs of the path add up to the cost of `v`; with negative values
// they may not, since a vertex whose cost is lowered after it was settled
// does not pass the lower cost on. Time: O(length of the path), or
// O(nbSommets) for a loop. If the room for the path cannot be allocated,
// `sommets` is left as it was.
etatChemin cheminVers(const parcours& p, int32_t v, std::vector<int32_t>& sommets);

// meilleurCheminVers()
//
// The cost that djikstra(dj, enter) prints for vertex `cible` and a best path
// to it, without the passes that come after `cible` is settled: with values
// of 0 or more, the search stops as soon as it settles `cible` (when no
// vertex is left to choose, where `cible` is not reached: cost -1, etat
// absent). With a negative value considered, a vertex settled can still be
// lowered afterwards, so the passes run to their end, as meilleursChemins()
// runs them, and `cout` and the path are those it gives `cible`.
//
// `bornes` may guide the search (A*): per vertex a lower bound of the cost
// of its best path to `cible`, 0 at `cible`, none negative, and consistent:
// for every arc considered, its initial vertex's bound at most its value plus
// its terminal vertex's bound. Vertices then come out in the order of their
// cost plus their bound, which settles `cible` earlier where the bounds are
// close to the costs; the cost found is the same. Bounds of another size than
// nbSommets, or that fail any of these conditions on an arc that the search
// looks at, are not followed (`bornesSuivies` false): the search starts
// again without them. Only bounds whose consistency is proved on every arc
// are safe: on an arc the search never looks at, a bound that breaks it can
// go unseen and give a cost above the best. Empty bounds: Dijkstra's passes
// that stop at `cible`.
//
// Of equally cheap paths the one found may differ from the predecessors
// that djikstra()'s passes leave; its arcs add up to `cout` where no value
// is negative. If `enter` or `cible` lies outside the graph, `dansLeGraphe`
// is false and nothing is computed. Time: the grouping of the arcs, O(n +
// m), then the passes up to `cible`; memory as meilleursChemins().
trajet meilleurCheminVers(const graphe& dj, int32_t enter, int32_t cible, const std::vector<int64_t>& bornes);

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
// in file order, each with its line and column (1-based, in bytes; LF, CR LF
// and a lone CR each end a line). One mistake gives one error, at its cause:
// what follows from it (the arcs read shifted after a short line, a count
// that no longer matches, a "FIN" not found) is not reported again. A word
// close to a marker word that the file lacks is named with it ("« nb_arcs » :
// vouliez-vous écrire « nb_arc » ?"). A second place that a finding concerns
// comes as a note: the vertex count for an arc end outside the graph, the
// first arc the best paths ignore for more arcs than declared, the first of
// two parallel arcs. Errors: the file cannot be opened (`ouvert` false, the
// only finding, `erreurOuverture` the system's reason) or ends early; a marker word mistyped or missing; no label; a
// count missing or of several words, or a vertex count of 0 or less; a count,
// vertex or value that is not a plain integer or is beyond 32 bits; where the
// lines of arcs hold whole arcs, a line with fewer or more numbers; an arc
// end outside the graph; a declared arc count other than the arcs read.
// Warnings: a label of several words, no "FIN", words after "FIN", a
// negative value, a value of -1, an arc parallel to an earlier one among the
// first nbArcsCompares. Keeps the first 100 findings of each kind and counts
// the others in `nbOmis`. Memory is bounded whatever the file: a chunk of
// it, the findings kept, the first nbArcsCompares arcs, and the first 64
// bytes of a word however long. Time: O(size of the file). The second form
// checks the stream `in` from where it stands, standard input for instance,
// as an open file is checked.
verification verifier(std::string mon_fichier);
verification verifier(std::istream& in);

// lectureVerifiee()
//
// Reads the description file `mon_fichier` into `dj` exactly as lecture()
// does (the same record, the same echo line), and returns on the way what
// verifier() returns for it, reading the file once: a file read from a pipe
// works as well as any. If the file cannot be opened, prints nothing, leaves
// `dj` as it was and returns what verifier() gives (`ouvert` false, and
// `erreurOuverture`, which says why).
// The second form reads the stream `in` from where it stands, standard input
// for instance; it is read as an open file is. An allocation that fails
// leaves `dj` as lecture() leaves it. Time: O(size of the file).
verification lectureVerifiee(graphe& dj, std::string mon_fichier);
verification lectureVerifiee(graphe& dj, std::istream& in);

// One cost that fell in a pass of deroulement(): vertex `sommet` went from
// `avant` to `apres` through the arc at position `arc` of the record.
// `avant` is -1 when no cost was known, or when the cost was -1, which
// djikstra() reads as none (a value can then set -1 again).
struct baisse {
  int32_t sommet = -1;
  int32_t arc = -1;
  int64_t avant = -1;
  int64_t apres = -1;
};

// One pass of djikstra(): the vertex expanded, every cost that fell while its
// arcs were offered, in the order they were, and the vertex then settled, -1
// if none was left to choose, which ends the passes.
struct etape {
  int32_t developpe = -1;
  std::vector<baisse> baisses;
  int32_t choisi = -1;
};

// The passes of djikstra() from one start, and what they leave.
struct etapesDijkstra {
  std::vector<etape> etapes;  // in order; empty if the start is not in the graph
  parcours fin;               // what meilleursChemins() returns for the same call
};

// deroulement()
//
// Returns what djikstra(dj, enter) does, pass by pass, prints nothing and
// leaves `dj` unchanged: each pass expands one vertex, lowering costs through
// its arcs, then settles a vertex. The passes are djikstra's own, negative
// values, self loops and the order of equally cheap vertices (the
// lowest-numbered first) included; the last one chooses no vertex. `fin`
// holds the costs, predecessors and flags after the last pass, those of
// meilleursChemins(): as there, `chemin` is empty if nbSommets is 0 or less
// and `enterInGraph` false if the start is outside the graph, and either way
// there is no pass. Time: as meilleursChemins(), and the record: one entry
// per pass (at most the vertices settled) and one per fall of a cost (at most
// one per arc considered, each arc being offered once), O(n + m) in all,
// never the n² cells of a table. While it runs, it also holds the position
// of each arc considered, 4 bytes an arc.
etapesDijkstra deroulement(const graphe& dj, int32_t enter);

// The exact best cost of one vertex from meilleursCheminsExacts().
struct coutExact {
  int64_t cout = -1;     // when `borne`: the best cost; -1 is then a cost like any other
  int32_t prec = -1;     // when `borne`: the vertex before it on a best path; the start's own is the start
  bool atteint = false;  // some path from the start reaches the vertex
  bool borne = false;    // reached, and no cycle of negative total leads to it: it has a best cost
};

// The exact best paths from one start.
struct cheminsExacts {
  int32_t enter = -1;                 // the start vertex asked for
  bool enterInGraph = false;          // `enter` lies in 0 to nbSommets - 1
  std::vector<coutExact> sommets;     // per vertex
  std::vector<int32_t> cycleNegatif;  // the vertices of one cycle of negative total reached from the start, in
                                      // order from its lowest-numbered, the last leading back to the first;
                                      // empty if there is none
  int64_t valeurCycle = 0;            // its total, of the cheapest arc from each vertex to the next
  bool complet = true;                // false: the search gave up on its budget, and nothing above holds
};

// meilleursCheminsExacts()
//
// The exact best paths from `enter` over the arcs djikstra() considers,
// negative values included; prints nothing and leaves `dj` unchanged. For
// each vertex: whether a path reaches it, whether its best cost exists (no
// cycle of negative total on the way), that cost and its predecessor on a
// best path, whose arcs add up to the cost. When cycles of negative total can
// be reached, `cycleNegatif` gives one of them, and no vertex that one of them
// reaches is `borne`. Costs are 64-bit and saturate as djikstra's do; a best
// cost, that of a path that repeats no vertex, never comes near the bounds,
// nor does any cost on the way. With no negative value considered, the costs
// are those of meilleursChemins(), from Dijkstra's passes. If nbSommets is 0
// or less, `sommets` is empty; if `enter` is outside the graph,
// `enterInGraph` is false and no vertex is reached.
// Time: with no negative value, as djikstra(); otherwise Bellman-Ford's
// rounds, each scanning in vertex order only the vertices whose cost fell
// since their last scan, with a search of the predecessors for a cycle of
// negative total after every n + m falls or 64 rounds: on random graphs a few
// scans of each vertex (two, on a million vertices and four million arcs
// half of which are negative). Should these rounds offer more than 2 (n + m)
// arcs, they hand their costs over to Goldberg and Radzik's passes: each
// takes the vertices whose cost fell, walks from them depth first the arcs
// that give a cost no higher than their end has, and scans what it met in
// topological order of those arcs, so that what hangs below a vertex whose
// cost keeps falling is scanned after it rather than at each fall; a cycle
// of negative total is found when the walk closes it, or by the search of
// the predecessors. O(n m) at worst, O(n + m) on a graph without cycles, and
// near it on graphs where plain rounds take n m time, such as a long chain
// of negative arcs that feeds much of the graph through one vertex; then
// O(n + m) to mark what the cycles reach. Memory: what it returns, 16 bytes
// a vertex, in which it works, and some 5 bytes a vertex and 8 an arc
// considered, and up to 28 bytes a vertex more for the passes' walks when the
// rounds hand over; with no negative value, what djikstra() needs.
cheminsExacts meilleursCheminsExacts(const graphe& dj, int32_t enter);

// meilleursCheminsExacts() that gives up once it has read more than
// `maxArcsOfferts` arcs in all, offering them or, in the passes in
// topological order, looking at them to order the scans, returning then
// `complet` false, every vertex unreached and no cycle: a caller that only
// compares the exact costs with others bounds its wait in proportion to the
// graph (20 (n + m), say, where the search reads a few (n + m) on most
// graphs), each arc read costing about the same. With no negative value it
// never gives up: Dijkstra's passes offer each arc once.
cheminsExacts meilleursCheminsExacts(const graphe& dj, int32_t enter, uint64_t maxArcsOfferts);
