/*
 * Gathers the module's results into one model, then lets callers replay it. make_run_model() fills
 * the record; first_pass() builds the view of the start, and next_pass() applies the recorded
 * falls and choice of one pass to that view in place. Views only move forward, so view_at()
 * replays from the start. The tree and the path states come from the predecessors of the final
 * paths, while the arcs of the falls are found per pass by the same rule of least value, first of
 * equals.
 */
#include "model/run_model.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/letter_names.h"

namespace {

// The vertices of Dijkstra's costs `p` that differ from the exact ones.
std::vector<cost_difference> differences_of(const parcours& p, const cheminsExacts& exact) {
  std::vector<cost_difference> differ;
  for (std::size_t v = 0; v < exact.sommets.size() && v < p.chemin.size(); ++v) {
    const coutExact& c = exact.sommets[v];
    // djikstra prints -1 for a vertex it does not reach.
    const int64_t best = c.atteint ? c.cout : -1;
    if (p.chemin[v].cout != best) differ.push_back({static_cast<int32_t>(v), p.chemin[v].cout, best});
  }
  return differ;
}

// A vertex's state from what the passes did to it: whether some cost
// reached it, it was settled, its cost fell since, and it is the vertex
// expanded in the pass shown.
vertex_state state_of(bool known, bool settled, bool lowered, bool expanded) {
  // The vertex being expanded is settled as well, so this test has to come first.
  if (expanded) return vertex_state::courant;
  if (settled) return lowered ? vertex_state::fixe_baisse : vertex_state::fixe;
  return known ? vertex_state::atteint : vertex_state::inconnu;
}

// For each fall of each pass of `passes`, the arc of least value, the first
// of equal ones, among those the best paths consider from the vertex
// expanded to the vertex whose cost fell. O(n + m) on average.
std::vector<std::vector<std::size_t>> tree_arcs_of_falls(const graphe& dj, const std::vector<etape>& passes) {
  std::unordered_map<uint64_t, std::size_t> cheapest;
  const auto key = [](int32_t u, int32_t v) {
    // Packs the pair into one key, u in the high half: 1 and 2 give 4294967298. The cast through
    // uint32_t keeps the sign of v from spreading over u.
    return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v);
  };
  for (const etape& e : passes) {
    // Only pairs with a fall get an entry, so the scan of the arcs skips the rest; a pair that
    // falls twice in a pass keeps a single entry.
    for (const baisse& b : e.baisses) cheapest.emplace(key(e.developpe, b.sommet), kNoTreeArc);
  }
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (!arcConsidere(dj, k)) continue;
    const auto found = cheapest.find(key(dj.Initial[k], dj.Term[k]));
    if (found == cheapest.end()) continue;
    if (found->second == kNoTreeArc || dj.Val[k] < dj.Val[found->second]) found->second = k;
  }
  std::vector<std::vector<std::size_t>> arcs(passes.size());
  for (std::size_t i = 0; i < passes.size(); ++i) {
    // One arc per fall, repeats included, because next_pass() reads this list with the index of
    // the fall.
    for (const baisse& b : passes[i].baisses) arcs[i].push_back(cheapest.at(key(passes[i].developpe, b.sommet)));
  }
  return arcs;
}

}  // namespace

run_model make_run_model(const graphe& dj, int32_t start, model_needs needs) {
  run_model m;
  m.graph = &dj;
  m.start = start;
  if (needs.passes) {
    etapesDijkstra d = deroulement(dj, start);
    m.passes = std::move(d.etapes);
    m.paths = std::move(d.fin);
    m.stepped = true;
    m.fall_tree_arcs = tree_arcs_of_falls(dj, m.passes);
  } else {
    m.paths = meilleursChemins(dj, start);
  }
  m.path_states = path_states_of(m.paths);
  m.tree = best_path_tree(dj, m.paths);
  // Comes after the paths are in place, since set_exact_costs() compares against them.
  if (needs.exact) set_exact_costs(m, meilleursCheminsExacts(dj, start));
  return m;
}

void set_exact_costs(run_model& m, cheminsExacts exact) {
  m.exact = std::move(exact);
  m.differences.clear();
  // With a cycle of negative total the costs are not compared, and the list stays empty.
  if (m.exact->cycleNegatif.empty()) m.differences = differences_of(m.paths, *m.exact);
}

// Pass 0 has no entry in passes, so passes[i] is pass i + 1 and the size is also the number of the
// last pass.
std::size_t last_pass(const run_model& m) { return m.passes.size(); }

bool is_settled(vertex_state state) {
  return state == vertex_state::courant || state == vertex_state::fixe || state == vertex_state::fixe_baisse;
}

pass_view first_pass(const run_model& m) {
  pass_view view;
  const std::size_t n = m.paths.chemin.size();
  // The view returned here has no vertices, which makes next_pass() and falls_after() stop at
  // once.
  if (n == 0 || !m.paths.enterInGraph) return view;
  view.vertices.resize(n);
  const auto start = static_cast<std::size_t>(m.start);
  view.vertices[start].cost = 0;
  view.vertices[start].prec = m.start;
  view.vertices[start].state = vertex_state::fixe;
  view.chosen = m.start;
  view.changed.push_back(start);
  return view;
}

bool next_pass(const run_model& m, pass_view& view) {
  if (view.vertices.empty() || view.pass >= m.passes.size()) return false;
  // view.pass counts the passes already applied, so it is also the index of the next one.
  const etape& e = m.passes[view.pass];
  std::vector<std::size_t> changed;
  // What the pass before marked as its own changes back.
  for (const std::size_t v : view.changed) {
    if (view.vertices[v].fell) {
      // Must precede the falls below, which set the flag again for a vertex that falls in both
      // passes.
      view.vertices[v].fell = false;
      changed.push_back(v);
    }
  }
  // The vertex expanded in the pass before changes too, from courant to a settled state.
  if (view.expanded >= 0) changed.push_back(static_cast<std::size_t>(view.expanded));
  changed.push_back(static_cast<std::size_t>(e.developpe));
  for (std::size_t i = 0; i < e.baisses.size(); ++i) {
    const baisse& b = e.baisses[i];
    // Falls are applied in the order recorded, so a vertex that falls twice ends with the cost of
    // its last fall.
    vertex_view& w = view.vertices[static_cast<std::size_t>(b.sommet)];
    w.cost = b.apres;
    w.prec = e.developpe;
    w.tree_arc = m.fall_tree_arcs[view.pass][i];
    w.fell = true;
    changed.push_back(static_cast<std::size_t>(b.sommet));
  }
  if (e.choisi >= 0) changed.push_back(static_cast<std::size_t>(e.choisi));
  std::sort(changed.begin(), changed.end());
  // Each vertex must be visited once: a vertex that fell and was then chosen becomes settled on a
  // first visit, and a second would mark it lowered.
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());

  for (const std::size_t v : changed) {
    vertex_view& w = view.vertices[v];
    const bool settled = is_settled(w.state) || static_cast<int32_t>(v) == e.choisi;
    // A settled vertex whose cost falls, its own loop of negative value while
    // it is expanded included.
    if (w.fell && is_settled(w.state)) w.lowered = true;
    const bool known = w.fell || w.state != vertex_state::inconnu;
    w.state = state_of(known, settled, w.lowered, static_cast<int32_t>(v) == e.developpe);
  }
  view.pass += 1;
  view.expanded = e.developpe;
  view.chosen = e.choisi;
  view.changed = std::move(changed);
  return true;
}

std::vector<fall_view> falls_after(const run_model& m, const pass_view& view) {
  std::vector<fall_view> falls;
  if (view.vertices.empty() || view.pass >= m.passes.size()) return falls;
  // The vertices without a cost before the pass that a fall of it reached.
  std::unordered_set<int32_t> reached_now;
  for (const baisse& b : m.passes[view.pass].baisses) {
    const vertex_state before = view.vertices[static_cast<std::size_t>(b.sommet)].state;
    // The set is consulted only for a vertex without a cost before the pass: its first fall
    // inserts it and gives false, a second finds it there and gives true.
    const bool known = before != vertex_state::inconnu || !reached_now.insert(b.sommet).second;
    falls.push_back(fall_view{b, known, is_settled(before)});
  }
  return falls;
}

pass_view view_at(const run_model& m, std::size_t pass) {
  pass_view view = first_pass(m);
  // The pass number is tested first, so the view does not step beyond the pass asked for.
  while (view.pass < pass && next_pass(m, view)) {
  }
  return view;
}

std::vector<std::size_t> best_path_tree(const graphe& dj, const parcours& p) {
  std::vector<std::size_t> arc(p.chemin.size(), kNoTreeArc);
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
    if (!arcConsidere(dj, k)) continue;
    const auto v = static_cast<std::size_t>(dj.Term[k]);
    // The start is its own predecessor, so without this test a loop on it would be taken for the
    // arc that enters it.
    const bool start_unlowered = dj.Term[k] == p.enter && p.chemin[v].cout == 0;
    if (!is_reached(p, v) || start_unlowered || p.chemin[v].prec != dj.Initial[k]) continue;
    if (arc[v] == kNoTreeArc || dj.Val[k] < dj.Val[arc[v]]) arc[v] = k;
  }
  return arc;
}

std::vector<path_state> path_states_of(const parcours& p) {
  const std::size_t n = p.chemin.size();
  // A vertex is walked while a walk back from a later one goes through it.
  enum class mark : unsigned char { unknown, walking, found, loops };
  std::vector<mark> marks(n, mark::unknown);
  std::vector<path_state> state(n, path_state::absent);
  if (!p.enterInGraph) return state;
  // Marked before any walk, since the start's own predecessor is itself and a walk from it would
  // end as a loop.
  marks[static_cast<std::size_t>(p.enter)] = mark::found;
  std::vector<std::size_t> walk;
  for (std::size_t v = 0; v < n; ++v) {
    std::size_t u = v;
    while (marks[u] == mark::unknown && is_reached(p, u)) {
      marks[u] = mark::walking;
      walk.push_back(u);
      const int32_t prec = p.chemin[u].prec;
      // Leaves u marked as walking, so the whole walk ends as loops.
      if (prec < 0 || static_cast<std::size_t>(prec) >= n) break;
      u = static_cast<std::size_t>(prec);
    }
    // A walk that meets its own trail stops on a walking mark: if 1 and 2 precede each other, the
    // walk from 1 returns to 1 and both become loops. A walk that starts at a vertex not reached
    // is empty and marks nothing.
    const mark end = marks[u] == mark::found ? mark::found : mark::loops;
    for (const std::size_t w : walk) marks[w] = end;
    walk.clear();
  }
  // Vertices still unknown were not reached and keep the absent state.
  for (std::size_t v = 0; v < n; ++v) {
    if (marks[v] == mark::found) state[v] = path_state::found;
    if (marks[v] == mark::loops) state[v] = path_state::loops;
  }
  return state;
}

std::vector<int32_t> path_to(const run_model& m, std::size_t v) {
  std::vector<int32_t> path;
  if (v >= m.path_states.size() || m.path_states[v] != path_state::found) return path;
  cheminVers(m.paths, static_cast<int32_t>(v), path);
  return path;
}

bool is_reached(const parcours& p, std::size_t v) { return p.chemin[v].prec != -1; }

uint64_t reached_count(const parcours& p) {
  return static_cast<uint64_t>(
      std::count_if(p.chemin.begin(), p.chemin.end(), [](const way& w) { return w.prec != -1; }));
}

namespace {

const std::string& name_in(const vertex_names& names, std::size_t v) {
  // Static, so the reference returned outlives the call; it serves vertices past the end of the
  // names, or all of them when there are none.
  static const std::string kNone;
  return v < names.names.size() ? names.names[v] : kNone;
}

bool name_stands_for_number(const std::string& name, std::size_t v) {
  return name.empty() || name == std::to_string(v) || name == letter_name(v);
}

}  // namespace

const std::string& vertex_name(const run_model& m, std::size_t v) { return name_in(m.names, v); }

bool stands_for_number(const run_model& m, std::size_t v) { return name_stands_for_number(vertex_name(m, v), v); }

std::string vertex_label(const vertex_names& names, std::size_t v) {
  const std::string& name = name_in(names, v);
  if (name.empty()) return std::to_string(v);
  // Vertex 7 named "7" is written "7"; named "Lyon" it is written "Lyon (7)".
  return name_stands_for_number(name, v) ? name : name + " (" + std::to_string(v) + ")";
}

std::string vertex_label(const run_model& m, std::size_t v) { return vertex_label(m.names, v); }

std::string vertex_label(const run_model& m, int32_t v) {
  // A negative number is written as it stands, since converting it to size_t would turn -1 into a
  // huge index.
  return v < 0 ? std::to_string(v) : vertex_label(m, static_cast<std::size_t>(v));
}

bool has_places(const run_model& m) { return !m.names.places.empty(); }

bool has_roads(const run_model& m) { return !m.other_way.empty(); }
