// The exact best costs, negative values included: with no negative value,
// Dijkstra's passes; otherwise Bellman-Ford's rounds, each scanning in vertex
// order the vertices whose cost fell before it began. The rounds run first
// as they are, fast on most graphs; should they offer more than
// kOffersPerArc times as many arcs as the graph has (exact_costs.h), they
// hand their costs and flags over to Goldberg and Radzik's passes, which
// scan in topological order of the arcs of reduced cost 0 or less and stay
// near linear where plain rounds take n m time.
//
// Why rounds in vertex order rather than a queue: a queue scans the vertices
// in the order their costs fall, each scan a wait for memory at its first arc;
// in vertex order the arcs are read forwards. The vertices of a round are
// listed, a few thousand at a time, before they are scanned, so that the
// arcs and costs of those a few places on are fetched while the scans before
// run. The bits of the vertices to scan take n / 8 bytes, and listing them a
// look at a word of 64.
//
// Why a vertex whose cost falls during a round waits for the next, unless
// the round has still to scan it: scanned at once, it would most often pass
// on a cost that the same round lowers again. Waiting, the vertices of
// random graphs are scanned about a quarter less often (1.98 offers an arc
// against 2.68).
//
// A vertex whose predecessor's cost has fallen since it gave the vertex its
// cost is not scanned: the predecessor's scan lowers it again and flags it,
// so that only what that scan passes on goes further. This saves about a
// tenth of the scans on random graphs (2.21 offers an arc without it), and
// delays no cost that is final, whose predecessor's cost is final too.
//
// Plain rounds: a cycle among the predecessors has a negative total, each
// arc of it having lowered its end below what the others give. Without a
// cycle of negative total no cost falls in round nbSommets or later; with
// one, a fall in round k leads back through the predecessors for k arcs
// without meeting the start, so that after nbSommets rounds they hold a
// cycle, which a search of the predecessors finds. It walks every vertex
// once: searching after nbSommets + nbArcs falls or 64 rounds, whichever
// comes first, costs O(1) a fall or a look at 64 bits. The costs never
// saturate: after a search that finds no cycle (or once what the cycles reach
// is set apart), each cost is at least that of the path its predecessors
// give, which repeats no vertex: at least (nbSommets - 1) * -2^31. No cost
// falls by more than 2^31 at a time, so that until the next search the costs
// stay above -2^63.
//
// Why plain rounds can take n m time: a long chain of negative arcs
// advances one of its vertices a round, and if it feeds a vertex that
// reaches much of the graph, each round scans all that again with a cost
// that the next round beats.
//
// The passes in topological order (Goldberg and Radzik's): the reduced cost
// of an arc u -> t is cost(u) + value - cost(t), negative where a scan of u
// would lower t. A pass takes the flagged vertices, drops those with no arc
// of negative reduced cost (their scan would lower nothing), walks depth
// first from the others the admissible arcs, those of reduced cost 0 or
// less, and scans what the walk met in reverse order of leaving it: each
// vertex after every vertex that an admissible path leads from, so that what
// hangs below a vertex whose cost falls is scanned once, after it, and not
// at each fall. The arcs of the predecessors stay admissible, their reduced
// cost 0 when set and falling with their initial vertex's cost. A vertex
// without a cost yet is walked through its arcs to others without one: on a
// graph without cycles the first pass then scans every vertex in
// topological order, and no cost falls after. A cycle of admissible arcs
// has a total of at most 0, negative if one of its arcs has a negative
// reduced cost, which the walk counts on its way down. Each pass scans
// every vertex flagged as it began (or drops it, which is the same), so
// that, as for rounds, a fall in pass k has a path of k arcs behind it: the
// same search of the predecessors after n + m falls or 64 passes finds the
// cycles the walks miss, and bounds the costs the same way.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "arcs.h"
#include "exact_costs.h"
#include "main.h"
#include "out_arcs.h"
#include "passes.h"
#include "radix_heap.h"
#include "saturating_add.h"

namespace {

using graphe_internal::out_arc;
using graphe_internal::out_arcs;
using graphe_internal::saturating_add;

constexpr int64_t kUnreached = std::numeric_limits<int64_t>::max();
// No sum falls below it, so that no arc lowers a vertex marked so.
constexpr int64_t kUnbounded = std::numeric_limits<int64_t>::min();
constexpr int32_t kNone = -1;

// The rounds between two searches of the predecessors, at most.
constexpr uint64_t kRoundsPerSearch = 64;

// What the search of the predecessors knows of a vertex.
enum : uint8_t { kUnseen = 0, kOnWalk = 1, kDone = 2 };

// One step of the depth-first walk of a pass: the vertex, the next of its
// arcs to look at, and the arcs of negative reduced cost on the walk from
// its root down to it.
struct walk_step {
  uint32_t vertex;
  uint32_t next;
  uint32_t negative;
};

struct search {
  const out_arcs* g = nullptr;  // the arcs considered, grouped by initial vertex
  // What the call returns, filled as it goes: per vertex the cost so far
  // (kUnreached, kUnbounded) and the vertex whose arc gave it (kNone for the
  // start until its cost falls, and for the unbounded); the flags at the end.
  std::vector<coutExact> out;
  std::vector<uint64_t> to_scan;  // a bit per vertex: its cost fell since its last scan
  std::size_t pending = 0;        // the bits set
  // For the plain rounds: to_scan holds the vertices of the round under way
  // not yet scanned, next_round those whose cost fell since and that the
  // round does not scan; pending counts the bits of next_round.
  std::vector<uint64_t> next_round;
  uint64_t falls = 0;   // since the last search of the predecessors
  uint64_t rounds = 0;  // begun since the last search
  uint64_t falls_per_search = 0;
  uint64_t offered = 0;        // arcs offered, by either method
  uint64_t looked = 0;         // arcs looked at by the passes in topological order to order their scans
  uint64_t budget = 0;         // the arcs that may be offered or looked at before the search gives up
  std::vector<uint8_t> seen;   // for that search, made at the first
  std::vector<int32_t> cycle;  // the first cycle of negative total found
  std::vector<int32_t> stack;  // the walk over what a cycle reaches
  // For the passes in topological order: per vertex the stamp of the last
  // pass whose walk met it, and the arcs of negative reduced cost on the walk
  // down to it; the walk under way, and the vertices in the order it left them.
  std::vector<uint32_t> seen_in;
  std::vector<uint32_t> negative_at;
  std::vector<walk_step> walk;
  std::vector<uint32_t> order;
};

// Marks unbounded every vertex that `from` reaches, and takes it out of the
// predecessors. A marked vertex keeps its mark: each vertex and its arcs are
// walked once, however many cycles are found.
void mark_unbounded(search& s, int32_t from) {
  const auto mark = [&s](int32_t v) {
    const auto at = static_cast<std::size_t>(v);
    s.out[at].cout = kUnbounded;
    s.out[at].prec = kNone;
    s.stack.push_back(v);
  };
  if (s.out[static_cast<std::size_t>(from)].cout == kUnbounded) return;
  mark(from);
  while (!s.stack.empty()) {
    const auto v = static_cast<std::size_t>(s.stack.back());
    s.stack.pop_back();
    for (uint32_t k = s.g->first[v]; k < s.g->first[v + 1]; ++k) {
      const int32_t t = s.g->arcs[k].term;
      if (s.out[static_cast<std::size_t>(t)].cout != kUnbounded) mark(t);
    }
  }
}

// The cycle of predecessors through `x`, in the order of its arcs.
std::vector<int32_t> cycle_through(const search& s, int32_t x) {
  std::vector<int32_t> cycle;
  int32_t y = x;
  do {
    cycle.push_back(y);
    y = s.out[static_cast<std::size_t>(y)].prec;
  } while (y != x);
  std::reverse(cycle.begin(), cycle.end());
  return cycle;
}

// Walks the predecessors from every vertex, each vertex once; a walk that
// comes back onto itself has found a cycle, whose total is negative: marks
// unbounded all that it reaches. Time: O(n), and what the cycles reach.
void search_predecessors(search& s) {
  s.falls = 0;
  s.rounds = 0;
  s.seen.assign(s.out.size(), kUnseen);
  const auto n = static_cast<int32_t>(s.out.size());
  for (int32_t v = 0; v < n; ++v) {
    int32_t x = v;
    while (x != kNone && s.seen[static_cast<std::size_t>(x)] == kUnseen) {
      s.seen[static_cast<std::size_t>(x)] = kOnWalk;
      x = s.out[static_cast<std::size_t>(x)].prec;
    }
    const bool closed = x != kNone && s.seen[static_cast<std::size_t>(x)] == kOnWalk;
    if (closed && s.cycle.empty()) s.cycle = cycle_through(s, x);
    for (int32_t y = v; y != kNone && s.seen[static_cast<std::size_t>(y)] == kOnWalk;
         y = s.out[static_cast<std::size_t>(y)].prec) {
      s.seen[static_cast<std::size_t>(y)] = kDone;
    }
    if (closed) mark_unbounded(s, x);
  }
}

// Whether bit `v` of `bits` is set.
bool bit_set(const std::vector<uint64_t>& bits, std::size_t v) { return ((bits[v / 64] >> (v % 64)) & 1) != 0; }

// Sets bit `v` of `bits`; returns 1 if it was clear, 0 if not.
std::size_t set_bit(std::vector<uint64_t>& bits, std::size_t v) {
  uint64_t& word = bits[v / 64];
  const uint64_t bit = uint64_t{1} << (v % 64);
  const std::size_t was_clear = (word & bit) == 0 ? 1 : 0;
  word |= bit;
  return was_clear;
}

// Clears bit `v` of `bits`; returns 1 if it was set, 0 if not.
std::size_t clear_bit(std::vector<uint64_t>& bits, std::size_t v) {
  uint64_t& word = bits[v / 64];
  const uint64_t bit = uint64_t{1} << (v % 64);
  const std::size_t was_set = (word & bit) != 0 ? 1 : 0;
  word &= ~bit;
  return was_set;
}

// Flags `v` to be scanned.
void flag(search& s, std::size_t v) { s.pending += set_bit(s.to_scan, v); }

// Offers each arc of `u` at the cost `u` has as the scan starts, handing
// `lower(t, cost)` each end `t` that it would lower; stops if a lowering
// leaves `u` unbounded, a cycle having been found.
template <typename Lower>
void offer_arcs(search& s, std::size_t u, Lower lower) {
  const int64_t cost = s.out[u].cout;
  if (cost == kUnbounded) return;
  s.offered += s.g->first[u + 1] - s.g->first[u];
  for (uint32_t k = s.g->first[u]; k < s.g->first[u + 1]; ++k) {
    const out_arc arc = s.g->arcs[k];
    const int64_t tmp = saturating_add(cost, arc.val);
    const auto t = static_cast<std::size_t>(arc.term);
    if (tmp >= s.out[t].cout) continue;
    lower(t, tmp);
    if (s.out[u].cout == kUnbounded) return;
  }
}

// The index of the lowest bit set in `word`, which is not 0.
unsigned lowest_bit(uint64_t word) {
#if defined(__GNUC__) || defined(__clang__)
  return static_cast<unsigned>(__builtin_ctzll(word));
#else
  unsigned i = 0;
  for (; (word & 1) == 0; word >>= 1) ++i;
  return i;
#endif
}

// Asks the processor to fetch the costs that the scan of `v`, a coming one,
// reads: they lie anywhere, and the scans before it hide their wait. Forced
// inline, as prefetch_coming() in passes.h is, for GCC drops
// the calls of a function that only prefetches.
[[gnu::always_inline]] inline void prefetch_costs(const search& s, std::size_t v) {
#if defined(__GNUC__) || defined(__clang__)
  for (uint32_t k = s.g->first[v]; k < s.g->first[v + 1]; ++k) {
    __builtin_prefetch(&s.out[static_cast<std::size_t>(s.g->arcs[k].term)]);
  }
#else
  (void)s;
  (void)v;
#endif
}

// One round: hands `visit` each flagged vertex in vertex order, its bit
// cleared, while the next one's costs are fetched; a bit that a visit sets
// further on is visited in the same round. Returns false, at once, if a
// visit does.
template <typename Visit>
bool visit_flagged_round(search& s, Visit visit) {
  for (std::size_t w = 0; w < s.to_scan.size() && s.pending > 0; ++w) {
    while (s.to_scan[w] != 0) {
      const std::size_t u = w * 64 + lowest_bit(s.to_scan[w]);
      s.to_scan[w] &= s.to_scan[w] - 1;
      --s.pending;
      if (s.to_scan[w] != 0) prefetch_costs(s, w * 64 + lowest_bit(s.to_scan[w]));
      if (!visit(u)) return false;
    }
  }
  return true;
}

// Whether the cost of `u` is bound to fall again: it came through the arc
// from its predecessor at the predecessor's cost of then, and the
// predecessor's cost has fallen since (it waits to be scanned, in this round
// or the next), so that its next scan lowers `u` once more. Scanning `u`
// before would only pass on a cost already beaten; left out, `u` is flagged
// again by that lowering. The bits of the predecessor are read, not its
// memory.
bool awaits_its_predecessor(const search& s, std::size_t u) {
  const int32_t p = s.out[u].prec;
  if (p == kNone) return false;
  const auto at = static_cast<std::size_t>(p);
  return bit_set(s.to_scan, at) || bit_set(s.next_round, at);
}

// The vertices of a round are listed this many at a time, in vertex order.
constexpr std::size_t kListed = 4096;

// Asks the processor to fetch what the scans of the vertices listed after
// listed[i] read: the range of arcs of the 16th, the arcs and the cost of
// the 8th, the costs of the arcs' ends of the 4th, each wait hidden behind
// the scans before. Forced inline, as prefetch_costs() is.
[[gnu::always_inline]] inline void prefetch_listed(const search& s, const std::vector<uint32_t>& listed,
                                                   std::size_t i) {
#if defined(__GNUC__) || defined(__clang__)
  if (i + 16 < listed.size()) __builtin_prefetch(&s.g->first[listed[i + 16]]);
  if (i + 8 < listed.size()) {
    const uint32_t v = listed[i + 8];
    // Its arcs may straddle two lines of memory: the first and the last.
    __builtin_prefetch(&s.g->arcs[s.g->first[v]]);
    if (s.g->first[v + 1] > s.g->first[v]) __builtin_prefetch(&s.g->arcs[s.g->first[v + 1] - 1]);
    __builtin_prefetch(&s.out[v]);
  }
  if (i + 4 < listed.size()) prefetch_costs(s, listed[i + 4]);
#else
  (void)s;
  (void)listed;
  (void)i;
#endif
}

// Scans `u` in the plain rounds: lowers what it can; what it lowers waits
// for the next round, unless it waits further on in this one.
void scan(search& s, std::size_t u) {
  offer_arcs(s, u, [&s, u](std::size_t t, int64_t cost) {
    s.out[t].cout = cost;
    s.out[t].prec = static_cast<int32_t>(u);
    ++s.falls;
    if (!bit_set(s.to_scan, t)) s.pending += set_bit(s.next_round, t);
  });
}

// The falls between two searches of the predecessors: nbSommets + nbArcs,
// less where the bound of the costs needs it, as the costs fall by at most
// (nbSommets - 1 + falls_per_search) * 2^31. Counted in 64 bits, which a
// 32-bit size_t is not.
uint64_t falls_per_search(const search& s) {
  const uint64_t n = s.out.size();
  const uint64_t arcs = graphe_internal::grouped_count(*s.g);
  return std::min(n + arcs, (uint64_t{1} << 32) - n);
}

// The plain rounds from `enter` over `g`, which has a negative value, until
// no cost falls; returns false if they give up first, having offered
// `offers` arcs. Each round scans in vertex order the vertices whose cost
// fell before it began. Time: O(offers + n) and O(n / 64) a round; on random
// graphs about two scans of each vertex.
bool settle_by_rounds(search& s, int32_t enter, uint64_t offers) {
  const auto start = static_cast<std::size_t>(enter);
  s.out[start].cout = 0;
  s.next_round.assign(s.to_scan.size(), 0);
  s.pending = set_bit(s.next_round, start);
  s.falls_per_search = falls_per_search(s);
  std::vector<uint32_t> listed;
  listed.reserve(kListed + 64);
  while (s.pending > 0) {
    // A cycle of few vertices may make few falls a round: a search every 64
    // rounds finds it soon, and costs no more than their look at the bits.
    if (s.rounds == kRoundsPerSearch) search_predecessors(s);
    ++s.rounds;
    // Every bit of the round before is cleared: next_round starts empty.
    std::swap(s.to_scan, s.next_round);
    s.pending = 0;
    for (std::size_t w = 0; w < s.to_scan.size();) {
      listed.clear();
      for (; w < s.to_scan.size() && listed.size() < kListed; ++w) {
        for (uint64_t word = s.to_scan[w]; word != 0; word &= word - 1) {
          listed.push_back(static_cast<uint32_t>(w * 64 + lowest_bit(word)));
        }
      }
      for (std::size_t i = 0; i < listed.size(); ++i) {
        prefetch_listed(s, listed, i);
        const std::size_t u = listed[i];
        clear_bit(s.to_scan, u);
        if (awaits_its_predecessor(s, u)) continue;
        scan(s, u);
        if (s.falls >= s.falls_per_search) search_predecessors(s);
        if (s.offered > offers) return false;
      }
    }
  }
  return true;
}

// Hands the plain rounds' work over to the passes in topological order,
// once the rounds give up: every vertex that the round under way has still
// to scan, or that waits for the next round, is flagged. The costs so far
// are kept, each that of a path, as the passes need no more.
void hand_over(search& s) {
  s.pending = 0;
  for (std::size_t w = 0; w < s.to_scan.size(); ++w) {
    s.to_scan[w] |= s.next_round[w];
    for (uint64_t word = s.to_scan[w]; word != 0; word &= word - 1) ++s.pending;
  }
}

// Flags `v` no longer; returns 1 if it was flagged, 0 if not.
std::size_t unflag(search& s, std::size_t v) {
  const std::size_t was = clear_bit(s.to_scan, v);
  s.pending -= was;
  return was;
}

// What a pass of the passes in topological order knows of a vertex: stamps
// per pass, so that no array is cleared between passes. A vertex whose
// stamp is 2p is on the walk of pass p, one of 2p + 1 left it; any other
// stamp is of an earlier pass.
constexpr uint32_t kStampsPerPass = 2;

// Whether the arc from `u`, of cost `cost`, to `t` is admissible for the
// walk: it gives `t` a cost no higher than `t` has (its reduced cost is 0
// or less), or `t` has no cost yet. From a vertex without a cost yet, the
// arcs to vertices without one: their costs come in the order of the walk.
// A vertex marked unbounded neither gives nor takes.
bool admissible(int64_t cost, int32_t val, int64_t to) {
  if (cost == kUnbounded || to == kUnbounded) return false;
  if (to == kUnreached) return true;
  if (cost == kUnreached) return false;
  return saturating_add(cost, val) <= to;
}

// Whether scanning `u` would lower a cost: some arc of it has a negative
// reduced cost. Counts the arcs it looks at.
bool lowers_some(search& s, std::size_t u) {
  const int64_t cost = s.out[u].cout;
  if (cost == kUnbounded || cost == kUnreached) return false;
  for (uint32_t k = s.g->first[u]; k < s.g->first[u + 1]; ++k) {
    ++s.looked;
    const out_arc arc = s.g->arcs[k];
    if (saturating_add(cost, arc.val) < s.out[static_cast<std::size_t>(arc.term)].cout) return true;
  }
  return false;
}

// The walk closed a cycle of admissible arcs from `x`, on the walk, down to
// the top of the walk and back to `x`; it holds an arc of negative reduced
// cost, so that its total is negative: keeps it if it is the first, and
// marks unbounded all that it reaches.
void close_cycle(search& s, int32_t x) {
  if (s.cycle.empty()) {
    std::size_t from = s.walk.size();
    while (s.walk[from - 1].vertex != static_cast<uint32_t>(x)) --from;
    for (std::size_t i = from - 1; i < s.walk.size(); ++i) s.cycle.push_back(static_cast<int32_t>(s.walk[i].vertex));
  }
  mark_unbounded(s, x);
}

// Walks depth first from `root` the admissible arcs to vertices not yet met
// in pass `stamp` / 2, appending each vertex to `s.order` as the walk leaves
// it: read backwards, the order puts every vertex before those its
// admissible arcs lead to, but for the arcs that close cycles. A cycle that
// holds an arc of negative reduced cost has a negative total, all its arcs
// having a reduced cost of 0 or less: the walk marks unbounded all that it
// reaches. Cycles of total 0 are left as they are.
void walk_from(search& s, uint32_t root, uint32_t stamp) {
  s.seen_in[root] = stamp;
  s.negative_at[root] = 0;
  s.walk.push_back(walk_step{root, s.g->first[root], 0});
  while (!s.walk.empty()) {
    walk_step& top = s.walk.back();
    const uint32_t u = top.vertex;
    if (top.next == s.g->first[u + 1]) {
      s.seen_in[u] = stamp + 1;
      s.order.push_back(u);
      s.walk.pop_back();
      continue;
    }
    const out_arc arc = s.g->arcs[top.next++];
    ++s.looked;
    const auto t = static_cast<uint32_t>(arc.term);
    const int64_t cost = s.out[u].cout;
    const int64_t to = s.out[t].cout;
    if (!admissible(cost, arc.val, to)) continue;
    // Both costs known: the arc's reduced cost is negative or 0.
    const bool known = cost != kUnreached && to != kUnreached;
    const uint32_t negative = top.negative + (known && saturating_add(cost, arc.val) < to ? 1 : 0);
    if (s.seen_in[t] == stamp) {
      // Back to a vertex on the walk: the arcs from it down to `u` all have
      // known costs, a vertex without one leading only to others without.
      if (known && negative > s.negative_at[t]) close_cycle(s, arc.term);
      continue;
    }
    if (s.seen_in[t] == stamp + 1) continue;
    s.seen_in[t] = stamp;
    s.negative_at[t] = negative;
    s.walk.push_back(walk_step{t, s.g->first[t], negative});
  }
}

// Scans `u` in the passes in topological order: lowers what it can, and
// flags what it lowers, to be scanned further on in this pass if the pass
// has still to reach it, in the next pass if not.
void scan_in_order(search& s, std::size_t u) {
  offer_arcs(s, u, [&s, u](std::size_t t, int64_t cost) {
    s.out[t].cout = cost;
    s.out[t].prec = static_cast<int32_t>(u);
    ++s.falls;
    flag(s, t);
  });
}

// Goldberg and Radzik's passes from `enter` over `g`, with the costs and
// bits of a new search, until no cost falls; returns false if the search
// has read more arcs than its budget first. Each pass takes the vertices
// flagged, drops those whose scan would lower nothing, walks from the others
// the admissible arcs, and scans what the walk met in topological order of
// those arcs, each vertex only if its cost fell since its last scan. Time:
// O(n m) at worst, as Bellman-Ford's, cycles of negative total or not; O(n +
// m) on a graph without cycles, whose first pass takes its vertices in
// topological order, and near it where a chain of negative arcs feeds much
// of the graph: what hangs below a vertex by arcs of reduced cost 0 comes
// after it in the pass.
bool settle_in_topological_order(search& s) {
  const std::size_t n = s.out.size();
  s.seen_in.assign(n, 0);
  s.negative_at.assign(n, 0);
  s.falls_per_search = falls_per_search(s);
  uint32_t stamp = 0;
  std::vector<uint32_t> roots;
  while (s.pending > 0) {
    if (s.rounds == kRoundsPerSearch) search_predecessors(s);
    ++s.rounds;
    if (stamp > std::numeric_limits<uint32_t>::max() - 2 * kStampsPerPass) {
      std::fill(s.seen_in.begin(), s.seen_in.end(), 0);
      stamp = 0;
    }
    stamp += kStampsPerPass;
    // The roots: the flagged vertices whose scan would lower a cost, in
    // vertex order; the others need no scan, their arcs offering nothing.
    roots.clear();
    for (std::size_t w = 0; w < s.to_scan.size() && s.pending > 0; ++w) {
      for (uint64_t word = s.to_scan[w]; word != 0; word &= word - 1) {
        const std::size_t u = w * 64 + lowest_bit(word);
        if (lowers_some(s, u)) {
          roots.push_back(static_cast<uint32_t>(u));
        } else {
          unflag(s, u);
        }
      }
    }
    s.order.clear();
    for (const uint32_t root : roots) {
      if (s.seen_in[root] != stamp && s.seen_in[root] != stamp + 1) walk_from(s, root, stamp);
    }
    if (s.offered + s.looked > s.budget) return false;
    for (std::size_t i = s.order.size(); i-- > 0;) {
      const std::size_t u = s.order[i];
      if (unflag(s, u) == 0) continue;
      scan_in_order(s, u);
      if (s.falls >= s.falls_per_search) search_predecessors(s);
      if (s.offered + s.looked > s.budget) return false;
    }
  }
  return true;
}

// The total of `cycle`, taking between each vertex and the next the cheapest
// arc; the cycle closes from its last vertex back to its first.
int64_t cycle_total(const out_arcs& g, const std::vector<int32_t>& cycle) {
  int64_t total = 0;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    const auto from = static_cast<std::size_t>(cycle[i]);
    const int32_t to = cycle[(i + 1) % cycle.size()];
    int32_t cheapest = std::numeric_limits<int32_t>::max();
    for (uint32_t k = g.first[from]; k < g.first[from + 1]; ++k) {
      if (g.arcs[k].term == to) cheapest = std::min(cheapest, g.arcs[k].val);
    }
    total += cheapest;
  }
  return total;
}

// Turns the costs so far into what is returned: a cost of kUnreached is not
// reached, one of kUnbounded has no best cost, any other is exact.
void finish_costs(search& s, int32_t enter) {
  for (coutExact& c : s.out) {
    c.atteint = c.cout != kUnreached;
    c.borne = c.atteint && c.cout != kUnbounded;
    if (c.borne) {
      if (c.prec == kNone) c.prec = enter;
    } else {
      c.cout = -1;
      c.prec = -1;
    }
  }
}

// With no negative value, Dijkstra's passes give the exact costs; any order
// of equally cheap vertices gives best paths.
void exact_by_passes(const out_arcs& g, std::size_t n, int32_t enter, cheminsExacts& r) {
  std::vector<way> chemin(n, way{-1, -1});
  const std::unique_ptr<bool[]> CC(new bool[n]());
  graphe_internal::radix_heap<false> heap;
  graphe_internal::no_record none;
  graphe_internal::settle_from(heap, g, enter, chemin, CC.get(), none);
  for (std::size_t v = 0; v < n; ++v) {
    coutExact& c = r.sommets[v];
    c.atteint = c.borne = chemin[v].cout != -1;
    c.cout = chemin[v].cout;
    c.prec = chemin[v].prec;
  }
}

}  // namespace

cheminsExacts graphe_internal::exact_costs(const graphe& dj, int32_t enter, uint64_t offers_per_arc, uint64_t budget,
                                           exact_work* work) {
  const std::size_t n = graphe_internal::vertex_count(dj);
  cheminsExacts r;
  r.enter = enter;
  r.enterInGraph = enter >= 0 && static_cast<std::size_t>(enter) < n;
  if (!r.enterInGraph) {
    r.sommets.assign(n, coutExact{});
    return r;
  }
  const out_arcs g = graphe_internal::group_arcs_by_initial(dj, n);
  search s;
  s.out.assign(n, coutExact{kUnreached, kNone, false, false});
  if (!g.has_negative) {
    r.sommets = std::move(s.out);
    exact_by_passes(g, n, enter, r);
    return r;
  }
  s.g = &g;
  s.to_scan.assign((n + 63) / 64, 0);
  s.budget = budget;
  const uint64_t offers = std::min(offers_per_arc * (uint64_t{n} + graphe_internal::grouped_count(g)), budget);
  bool settled = false;
  if (offers_per_arc == 0) {
    s.out[static_cast<std::size_t>(enter)].cout = 0;
    flag(s, static_cast<std::size_t>(enter));
  } else {
    settled = settle_by_rounds(s, enter, offers);
    if (!settled) hand_over(s);
  }
  if (!settled && (s.offered > budget || !settle_in_topological_order(s))) {
    if (work != nullptr) *work = exact_work{s.offered, s.looked};
    r.complet = false;
    r.sommets.assign(n, coutExact{});
    return r;
  }
  if (work != nullptr) *work = exact_work{s.offered, s.looked};
  finish_costs(s, enter);
  if (!s.cycle.empty()) {
    // From its lowest-numbered vertex, so that a cycle is named the same way
    // whichever of its vertices the search met first.
    std::rotate(s.cycle.begin(), std::min_element(s.cycle.begin(), s.cycle.end()), s.cycle.end());
    r.valeurCycle = cycle_total(g, s.cycle);
    r.cycleNegatif = std::move(s.cycle);
  }
  r.sommets = std::move(s.out);
  return r;
}

cheminsExacts meilleursCheminsExacts(const graphe& dj, int32_t enter) {
  return graphe_internal::exact_costs(dj, enter, graphe_internal::kOffersPerArc, std::numeric_limits<uint64_t>::max());
}

cheminsExacts meilleursCheminsExacts(const graphe& dj, int32_t enter, uint64_t maxArcsOfferts) {
  return graphe_internal::exact_costs(dj, enter, graphe_internal::kOffersPerArc, maxArcsOfferts);
}
