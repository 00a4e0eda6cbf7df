#include "plan/memory_need.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/wording.h"
#include "text/exact_cost_lines.h"
#include "text/passes_grid.h"

namespace {

// The heap of vertices to settle reserves an entry, a cost and a vertex, for
// every arc considered; a run writes only those it pushes, about one a
// vertex on the graphs met, so that the others take address space alone.
struct heap_entry {
  int64_t cost;
  int32_t vertex;
};
constexpr uint64_t kHeapEntry = sizeof(heap_entry);

// What malloc takes for a block of `bytes`: its header, rounded up to 16
// bytes, 32 at least.
uint64_t block(uint64_t bytes) { return std::max<uint64_t>(32, (bytes + 8 + 15) / 16 * 16); }

// The room of a vector grown one element at a time to `count` elements of
// `size` bytes, at its peak: its last room and the one it left, half of it.
uint64_t grown(uint64_t count, uint64_t size) {
  uint64_t room = 1;
  while (room < count) room *= 2;
  return count == 0 ? 0 : room * size + room / 2 * size;
}

uint64_t digits(uint64_t n) {
  uint64_t d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// The characters a vertex takes in the run's texts: its number, or its name
// where names are given, taken at the longest.
uint64_t label_length(uint64_t vertices, const vertex_names* names) {
  uint64_t longest = digits(vertices);
  if (names != nullptr) {
    for (const std::string& name : names->names) longest = std::max<uint64_t>(longest, name.size());
  }
  return longest;
}

// The step of a run that takes the most: what it holds through the steps
// and what one step takes besides, for as long as it lasts.
struct peak {
  uint64_t held = 0;
  uint64_t most = 0;
  void step(uint64_t during) { most = std::max(most, held + during); }
  void keep(uint64_t bytes) {
    held += bytes;
    most = std::max(most, held);
  }
};

// The vertices of the longest best path of `m`, walked once with the depth
// of each vertex kept.
uint64_t longest_path(const run_model& m) {
  const std::size_t n = m.paths.chemin.size();
  std::vector<uint32_t> depth(n, 0);
  std::vector<std::size_t> walk;
  uint64_t longest = 0;
  for (std::size_t v = 0; v < n && v < m.path_states.size(); ++v) {
    if (m.path_states[v] != path_state::found) continue;
    std::size_t u = v;
    while (depth[u] == 0 && static_cast<int32_t>(u) != m.start) {
      walk.push_back(u);
      u = static_cast<std::size_t>(m.paths.chemin[u].prec);
    }
    uint32_t d = static_cast<int32_t>(u) == m.start ? 1 : depth[u];
    for (auto w = walk.rbegin(); w != walk.rend(); ++w) depth[*w] = ++d;
    walk.clear();
    longest = std::max<uint64_t>(longest, d);
  }
  return longest;
}

}  // namespace

pass_counts pass_counts_of(const run_model& m) {
  pass_counts counts;
  counts.passes = m.passes.size();
  for (const etape& e : m.passes) counts.falls += e.baisses.size();
  // Bellman-Ford's rounds take a row of the forms each, as a pass does, and
  // their falls are kept as Dijkstra's are.
  if (m.rounds) {
    counts.passes = std::max<uint64_t>(counts.passes, m.rounds->rounds.size());
    for (const cost_round& r : m.rounds->rounds) counts.falls += r.falls.size();
  }
  return counts;
}

memory_need run_memory_need(const graphe& dj, const run_plan& plan, const run_model* model) {
  const bool model_done = model != nullptr;
  const pass_counts counts = model_done ? pass_counts_of(*model) : pass_counts{};
  const uint64_t n = static_cast<uint64_t>(std::max(dj.nbSommets, 0));
  const uint64_t arcs = considered_arcs(dj);
  const uint64_t passes = counts.passes;
  const uint64_t falls = counts.falls;
  // The module's best paths, its heap's room included (memoireMeilleursChemins()).
  const uint64_t best_paths = memoireMeilleursChemins(dj);
  const uint64_t heap_unwritten = kHeapEntry * (arcs - std::min(arcs, n));
  // What the model keeps of the best paths: each vertex's way and flag.
  const uint64_t kept_paths = n * sizeof(way) + n / 8 + 1;
  const uint64_t records = grown(passes + 1, sizeof(etape)) + falls * sizeof(baisse) * 3 / 2 + passes * 16;
  const uint64_t tree_arcs = (passes + 1) * 24 + falls * sizeof(std::size_t) * 3 / 2 + passes * 16;
  // Dijkstra's passes as deroulement() records them, and the positions of the arcs meanwhile.
  const uint64_t stepped = best_paths + arcs * sizeof(uint32_t) + records;

  peak p;
  uint64_t unwritten = 0;
  if (!model_done && !plan.model) {
    // djikstra() alone; or meilleurCheminVers(), with its bounds, the points
    // they are made from and the path it gives back.
    const uint64_t target = n * (sizeof(int64_t) + 2 * sizeof(double) + sizeof(int32_t));
    p.step(best_paths + (plan.lines == cost_lines::target ? target : 0));
    unwritten = heap_unwritten;
  } else if (!model_done) {
    unwritten = heap_unwritten;
    if (plan.needs.passes) {
      p.step(stepped);
      p.keep(kept_paths + records);
      // The arcs of the tree that each fall puts in place, found through a table of the falls.
      p.step(tree_arcs + falls * 48);
      p.keep(tree_arcs);
    } else {
      p.step(best_paths);
      p.keep(kept_paths);
    }
    // The path states, with their marks and their walk, and the tree.
    p.step(n * (2 + sizeof(std::size_t)));
    p.keep(n * (1 + sizeof(std::size_t)));
    if (plan.needs.exact) {
      // What meilleursCheminsExacts() returns and works in, its rounds' tree
      // and grouped arcs; with no negative value, Dijkstra's needs beside.
      const uint64_t result = n * sizeof(coutExact);
      const uint64_t work = has_negative_value(dj) ? n * 17 + arcs * 8 : best_paths;
      p.step(result + work);
      p.keep(result + n * sizeof(cost_difference));
    }
  }

  // The matrices, kept to the end: a row pointer and a row of cells a vertex.
  if (plan.matrices) p.keep(2 * (sizeof(int32_t*) * (n + 1) + n * block(n * sizeof(int32_t))));

  // Before the model, its names and paths are not known yet: a vertex's
  // number and a path of one vertex stand for them.
  const uint64_t label = label_length(n, model_done ? &model->names : nullptr);
  const uint64_t path_vertices = model_done ? longest_path(*model) : 1;
  const uint64_t rows = passes + 1;
  // Every form of the passes walks them with a view of every vertex.
  const uint64_t view = n * sizeof(vertex_view);
  const uint64_t cells = rows * (n + kGridColumnsBefore + kGridColumnsAfter);
  switch (plan.passes) {
    case passes_form::list:
      // Written a block of passes at a time: a view of the vertices, and the
      // text of a block, a few hundred kilobytes.
      p.step(view + 4'000'000);
      break;
    case passes_form::table: p.step(view + cells * (sizeof(grid_cell) + 16) + rows * 24); break;
    case passes_form::csv: p.step(view + cells * 12 + (n + 3) * sizeof(grid_cell)); break;
    case passes_form::markdown:
    case passes_form::latex: p.step(view + cells * (sizeof(grid_cell) + sizeof(std::string) + 12)); break;
    case passes_form::none: break;
  }
  if (plan.lines == cost_lines::paths || plan.lines == cost_lines::exact_paths) {
    // The longest path: its vertices, and its line, grown.
    p.step(path_vertices * (sizeof(int32_t) + 2 * (label + 4)));
  }
  if (plan.outputs.page) {
    // The page's data of each pass and its lines, as text and escaped.
    p.step((passes + falls) * 320 + n * 400);
  }
  if (writes_files(plan.outputs)) {
    // A drawing shows at most a few thousand vertices and arcs: its DOT text
    // and Graphviz's layout of them.
    const uint64_t drawn = std::min<uint64_t>(n + arcs, 3500);
    p.step(24'000'000 + drawn * 24'000);
  }
  memory_need need;
  // The lines and flushes of standard output, and what no step names.
  need.address = p.most + 1'000'000;
  need.resident = need.address - std::min(need.address, unwritten);
  need.at_least = !model_done && plan.needs.passes;
  return need;
}

std::string memory_refusal(const memory_need& need, const memory_figures& room, const memory_use& now, int32_t vertices,
                           uint64_t arcs) {
  // The limits in the order they are named when several are passed.
  struct limit {
    std::optional<uint64_t> left;
    uint64_t need;
    std::optional<uint64_t> used;
    std::optional<uint64_t> peak;
    const char* name;
  };
  const limit limits[] = {
      {room.address_space_left, need.address, now.address, now.address_peak,
       "la limite d'espace d'adressage de ce processus"},
      {room.data_left, need.address, now.data, std::nullopt, "la limite de données de ce processus"},
      {room.group_left, need.resident, now.resident, now.resident_peak,
       "la limite de mémoire de son groupe de contrôle"},
      {room.available, need.resident, now.resident, now.resident_peak, "la mémoire disponible de cette machine"},
      {std::numeric_limits<std::size_t>::max() / 2, need.address, now.address, now.address_peak,
       "l'espace d'adressage de ce processus"},
  };
  for (const limit& l : limits) {
    if (!l.left || l.need <= *l.left) continue;
    const uint64_t total = std::max(l.used.value_or(0) + l.need, l.peak.value_or(0));
    constexpr uint64_t kMegabyte = 1'000'000;
    constexpr uint64_t kGigabyte = 1'000'000'000;
    const std::string figure = total < 10 * kGigabyte ? std::to_string((total + kMegabyte - 1) / kMegabyte) + " Mo"
                                                      : std::to_string((total + kGigabyte - 1) / kGigabyte) + " Go";
    return std::string("graphe trop grand pour ") + l.name + " : l'exécution demande " +
           (need.at_least ? "au moins " : "") + figure + " (" +
           counted(static_cast<uint64_t>(std::max(vertices, 0)), "sommet") + ", " + counted(arcs, "arc") + ")";
  }
  return "";
}

std::string too_big_for_memory(const graphe& dj, const run_plan& plan, const run_model* model) {
  const memory_need need = run_memory_need(dj, plan, model);
  return memory_refusal(need, current_memory_figures(), current_memory_use(), dj.nbSommets, dj.Initial.size());
}
