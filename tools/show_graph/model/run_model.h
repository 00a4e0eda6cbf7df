// One run of show_graph as values: the passes of Dijkstra's method pass by
// pass, the best paths and their tree, and, where values are negative, the
// exact costs beside Dijkstra's. It is computed once from the module's
// values; every output of the run (the table of the passes and its other
// forms, the list, the path lines, the drawing, the page) is drawn from it,
// and none reads another's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main.h"
#include "model/cost_rounds.h"
#include "model/roads_both_ways.h"
#include "model/vertex_names.h"

// No arc: a vertex that no arc of the best-path tree enters.
inline constexpr std::size_t kNoTreeArc = static_cast<std::size_t>(-1);

// What a vertex is after a pass, from the least known: no cost yet, a cost
// but not settled, expanded in this very pass, settled, and settled but its
// cost lowered since by a negative value.
enum class vertex_state : unsigned char { inconnu, atteint, courant, fixe, fixe_baisse };

// Where the predecessors of a vertex lead once the passes are over: nowhere
// (not reached), back to the start, or round a loop that never reaches it
// (negative values can make one).
enum class path_state : unsigned char { absent, found, loops };

// A vertex after a pass.
struct vertex_view {
  int64_t cost = -1;  // -1: none yet, as the module prints it
  int32_t prec = -1;  // -1: none; the start's own is the start
  vertex_state state = vertex_state::inconnu;
  std::size_t tree_arc = kNoTreeArc;  // the arc of the best-path tree from `prec`, as it stands
  bool fell = false;                  // its cost fell in this pass
  bool lowered = false;               // its cost fell after it was settled
};

// Every vertex after one pass: pass 0 is the start alone, pass K the K-th
// expansion and the choice after it.
struct pass_view {
  std::size_t pass = 0;
  int32_t expanded = -1;  // -1 at pass 0
  int32_t chosen = -1;    // settled at the end of the pass: the start at pass 0, -1 once none is left
  std::vector<vertex_view> vertices;
  std::vector<std::size_t> changed;  // the vertices whose view differs from the pass before, ascending
};

// A vertex whose cost by Dijkstra's method is not its best one.
struct cost_difference {
  int32_t sommet = -1;
  int64_t dijkstra = -1;  // as djikstra() prints it
  int64_t best = -1;      // the exact cost, -1 where no path reaches it
};

struct run_model {
  // The graph of the run, which outlives its model, the check's verdict on
  // its file, and the file's name as the command line gives it ("-" for
  // standard input).
  const graphe* graph = nullptr;
  verification verdict;
  std::string source;
  int32_t start = -1;
  parcours paths;             // what meilleursChemins() returns
  std::vector<etape> passes;  // deroulement()'s, where asked for
  // Per pass and per fall of a cost in it, the arc of the best-path tree
  // that the fall puts in place: of the arcs from the vertex expanded to the
  // vertex whose cost fell, the one best_path_tree() would take.
  std::vector<std::vector<std::size_t>> fall_tree_arcs;
  bool stepped = false;                 // the passes were computed
  std::vector<path_state> path_states;  // per vertex
  std::vector<std::size_t> tree;        // per vertex, the arc of the best-path tree that enters it
  std::optional<cheminsExacts> exact;   // where asked for
  std::optional<cost_rounds> rounds;    // Bellman-Ford's rounds, where asked for
  bool exact_given_up = false;          // asked for, but past the work they were given
  // Where values are negative but Dijkstra's costs were not compared with
  // the exact ones (too many arcs, or past the work the comparison was
  // given), the line that says so; every output that says it says these words.
  std::string comparison_note;
  std::vector<cost_difference> differences;  // with `exact` and no cycle of negative total
  // The names and places of --noms, which every output beyond the module's
  // own lines shows; empty without.
  vertex_names names;
  // Where each arc of the file is a road both ways (the record then holds
  // both directions), per arc of the record the position of its other
  // direction, kNoOtherWay for a loop; empty where arcs have one direction.
  std::vector<std::size_t> other_way;
  // Whether the list of the passes names the ties of each choice, which
  // takes a scan of every vertex a pass: the plan leaves them out past the
  // size of a table. The forms of the table always name them.
  bool name_ties = true;
};

// vertex_label()
//
// Vertex `v` as the outputs of the run `m` name it: its name with its
// number, "Aix-en-Provence (1)", so that a rule of numbers (equal costs go
// to the smallest) and a cell that gives a number can be matched to it; its
// number alone where it has no name, and its name alone where the name
// stands for the number (stands_for_number()).
std::string vertex_label(const run_model& m, std::size_t v);
std::string vertex_label(const run_model& m, int32_t v);
// The same of the vertices named by `names`, for an output made without a
// model (--vers).
std::string vertex_label(const vertex_names& names, std::size_t v);

// The name of vertex `v` of `m` from --noms or --lettres, empty where it has
// none.
const std::string& vertex_name(const run_model& m, std::size_t v);

// Whether vertex `v` of `m` is shown by its number or by what stands for it:
// no name, a name that is its number (a names file written for the places
// of a graph without names), or its letter (letter_name()), whose order is
// the numbers'.
bool stands_for_number(const run_model& m, std::size_t v);

// Whether the vertices of `m` have places to be drawn at.
bool has_places(const run_model& m);

// Whether the arcs of `m` are roads both ways.
bool has_roads(const run_model& m);

// What a run needs computed beside the best paths.
struct model_needs {
  bool passes = false;
  bool exact = false;
};

// make_run_model()
//
// The model of a run on `dj` from `start`: the best paths, their path states
// and tree always; the passes and the exact costs where `needs` asks. The
// best paths are computed once: by deroulement() where the passes are
// asked for, by meilleursChemins() otherwise. Time: O(n + m), and the exact
// costs' own.
run_model make_run_model(const graphe& dj, int32_t start, model_needs needs);

// Puts the exact costs `exact` of the same start into `m`, and the vertices
// whose cost by Dijkstra's method differs from them.
void set_exact_costs(run_model& m, cheminsExacts exact);

// The number of passes after pass 0: the rows of the table but its first.
std::size_t last_pass(const run_model& m);

// first_pass()
//
// The view after pass 0: the start settled at cost 0, every other vertex
// without a cost. Empty vertices for a graph without any or a start outside.
pass_view first_pass(const run_model& m);

// next_pass()
//
// Moves `view` from its pass to the next one, returning false, `view`
// unchanged, past the last. Time: O(the vertices changed), the views of the
// whole run O(n + m) from first_pass() to the last.
bool next_pass(const run_model& m, pass_view& view);

// The view after pass `pass`, the last one past it.
pass_view view_at(const run_model& m, std::size_t pass);

// For each vertex of `p`, the best paths of `dj`, the position of the arc of
// the best-path tree that enters it, or kNoTreeArc: of the arcs the best
// paths consider (arcConsidere()) from its predecessor to it, the one of
// least value, the first of equal ones, since the method keeps only a
// strictly better offer. The start has none unless a negative value lowered
// its cost below 0.
std::vector<std::size_t> best_path_tree(const graphe& dj, const parcours& p);

// is_reached()
//
// Whether the passes of `p` reached vertex `v`: whether it has a
// predecessor. Its cost cannot tell, since arcs can bring a vertex to -1,
// which djikstra() prints for a vertex not reached as well.
bool is_reached(const parcours& p, std::size_t v);

// Where the predecessors of each vertex of `p` lead, in O(n): each walk back
// stops at a vertex already known and gives its state to the vertices it
// went through, or "loops" to all of them if it came back to one of its own.
std::vector<path_state> path_states_of(const parcours& p);

// The best path of vertex `v` from the start, from its first vertex to `v`;
// empty unless its path state is found.
std::vector<int32_t> path_to(const run_model& m, std::size_t v);

// The vertices reached (is_reached()).
uint64_t reached_count(const parcours& p);

// Whether a vertex of the views counts as settled: settled, expanded now, or
// settled and lowered since.
bool is_settled(vertex_state state);

// A fall of a cost in a pass, with what the vertex was just before it.
struct fall_view {
  baisse fall;
  bool known = false;    // a cost had reached it before, -1 included: `fall.avant` is a cost
  bool settled = false;  // it was settled already: too late for what it passes on
};

// falls_after()
//
// The falls of the pass that follows `view` (the pass `view.pass` + 1), in
// the order they came, each with whether its vertex had a cost and was
// settled just before it; empty past the last pass. A vertex that falls
// twice in one pass had a cost at its second fall.
std::vector<fall_view> falls_after(const run_model& m, const pass_view& view);
