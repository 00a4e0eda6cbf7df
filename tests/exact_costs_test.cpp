// The exact best costs: written out on small tables and files, and on
// thousands of random graphs against the literal Bellman-Ford, with a check
// of every cycle, predecessor and arc that trusts neither.
#include "exact_costs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hard_graphs.h"
#include "literal_model.h"
#include "main.h"
#include "random_graphs.h"
#include "saturating_add.h"
#include "support.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// "0=0<0 1=-inf 2=none, cycle 1 2 (-4)": per vertex its cost and predecessor,
// -inf when it has no best cost, none when it is not reached; then the cycle
// and its total, if any.
std::string written(const cheminsExacts& r) {
  std::string text;
  for (std::size_t v = 0; v < r.sommets.size(); ++v) {
    const coutExact& c = r.sommets[v];
    text += (v == 0 ? "" : " ") + std::to_string(v) + "=";
    if (c.borne) {
      text += std::to_string(c.cout) + "<" + std::to_string(c.prec);
    } else {
      text += c.atteint ? "-inf" : "none";
    }
  }
  if (!r.cycleNegatif.empty()) {
    text += ", cycle";
    for (const int32_t v : r.cycleNegatif) text += " " + std::to_string(v);
    text += " (" + std::to_string(r.valeurCycle) + ")";
  }
  return text;
}

graphe read_file(const std::string& path) {
  graphe dj;
  capture_cout([&] { EXPECT_TRUE(lecture(dj, path)); });
  return dj;
}

struct ExactCase {
  const char* name;
  graphe dj;
  int32_t enter;
  std::string costs;
};

TEST(MeilleursCheminsExacts, GivesTheBestCostOfEveryVertex) {
  const ExactCase cases[] = {
      {"the sample file from 0", read_file(GRAPHE_EXAMPLES "/exemple.txt"), 0, "0=0<0 1=3<2 2=1<0 3=8<1 4=11<3"},
      {"the sample file from 3", read_file(GRAPHE_EXAMPLES "/exemple.txt"), 3, "0=4<4 1=7<2 2=5<0 3=0<3 4=3<3"},
      {"the file of typical mistakes", read_file(GRAPHE_EXAMPLES "/fautes.txt"), 0, "0=0<0 1=3<0 2=5<1 3=1<1"},
      // djikstra gives vertex 3 the cost 3: vertex 1 is lowered after it
      // was expanded.
      {"a file with negative values", read_file(fixture("negatives.txt")), 0, "0=0<0 1=1<2 2=5<0 3=2<1"},
      {"a loop of negative total", make_graph(3, {{0, 1, 1}, {1, 1, 2}, {2, -5, 1}}), 0,
       "0=0<0 1=-inf 2=-inf, cycle 1 2 (-4)"},
      {"a negative self loop on the start", make_graph(3, {{0, -7, 0}, {0, 2, 1}}), 0,
       "0=-inf 1=-inf 2=none, cycle 0 (-7)"},
      {"what a cycle reaches and what it does not",
       make_graph(6, {{0, 1, 1}, {1, -2, 2}, {2, 1, 1}, {2, 5, 3}, {0, 2, 4}, {5, 1, 4}}), 0,
       "0=0<0 1=-inf 2=-inf 3=-inf 4=2<0 5=none, cycle 1 2 (-1)"},
      {"a cycle of total -1 between the 32-bit bounds", make_graph(3, {{0, kMax, 1}, {1, kMin, 2}, {2, kMax, 1}}), 0,
       "0=0<0 1=-inf 2=-inf, cycle 1 2 (-1)"},
      {"a cycle of total 0 is not negative", make_graph(3, {{0, 1, 1}, {1, -3, 2}, {2, 3, 1}}), 0,
       "0=0<0 1=1<0 2=-2<1"},
      {"the cheapest of parallel arcs makes the total", make_graph(2, {{0, 0, 1}, {1, 5, 0}, {1, -3, 0}}), 0,
       "0=-inf 1=-inf, cycle 0 1 (-3)"},
      {"a cycle the start does not reach", make_graph(4, {{1, -5, 2}, {2, 1, 1}, {0, 1, 3}}), 0,
       "0=0<0 1=none 2=none 3=1<0"},
      {"a cost of -1 is a cost", make_graph(2, {{0, -1, 1}}), 0, "0=0<0 1=-1<0"},
      {"arcs past nbArcs are not considered", make_graph(3, 1, {{0, 1, 1}, {1, -5, 1}}), 0, "0=0<0 1=1<0 2=none"},
      {"ends outside the graph are skipped", make_graph(2, {{0, -3, 5}, {-1, -2, 0}, {0, 2, 1}}), 0, "0=0<0 1=2<0"},
      {"costs beyond 32 bits", make_graph(4, {{0, kMin, 1}, {1, kMin, 2}, {2, kMin, 3}}), 0,
       "0=0<0 1=-2147483648<0 2=-4294967296<1 3=-6442450944<2"},
      {"a start outside the graph", make_graph(2, {{0, 1, 1}}), 2, "0=none 1=none"},
      {"no vertex", make_graph(0, {{0, 1, 1}}), 0, ""},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    cheminsExacts r;
    const captured_output out = capture_cout([&] { r = meilleursCheminsExacts(c.dj, c.enter); });
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(c.dj.CC, nullptr);
    EXPECT_EQ(r.enter, c.enter);
    EXPECT_EQ(r.enterInGraph, c.enter >= 0 && c.enter < c.dj.nbSommets);
    EXPECT_EQ(written(r), c.costs);
    // The passes in topological order alone give the same.
    EXPECT_EQ(written(graphe_internal::exact_costs(c.dj, c.enter, 0)), c.costs);
  }
}

// A best cost is the cost of a path that repeats no vertex: at most
// nbSommets - 1 arcs of 32 bits, which 64 bits hold without saturating,
// however long the chain.
TEST(MeilleursCheminsExacts, KeepsLongChainsOfExtremeValuesExact) {
  constexpr int32_t n = 200000;
  for (const int32_t val : {kMin, kMax}) {
    SCOPED_TRACE(val);
    std::vector<arc> chain;
    for (int32_t v = 0; v + 1 < n; ++v) chain.push_back({v, val, v + 1});
    chain.push_back({n - 1, -1, 0});  // back to the start: a negative cycle for kMin only
    const cheminsExacts r = meilleursCheminsExacts(make_graph(n, chain), 0);
    if (val == kMax) {
      ASSERT_TRUE(r.cycleNegatif.empty());
      for (int32_t v = 0; v < n; ++v) {
        ASSERT_EQ(r.sommets[static_cast<std::size_t>(v)].cout, int64_t{v} * kMax) << "vertex " << v;
      }
      continue;
    }
    ASSERT_EQ(r.cycleNegatif.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(r.valeurCycle, int64_t{n - 1} * kMin - 1);
    for (const coutExact& c : r.sommets) ASSERT_TRUE(c.atteint && !c.borne);
    // Without the arc back, the chain itself.
    chain.pop_back();
    const cheminsExacts open = meilleursCheminsExacts(make_graph(n, chain), 0);
    EXPECT_TRUE(open.cycleNegatif.empty());
    EXPECT_EQ(open.sommets.back().cout, int64_t{n - 1} * kMin);
    EXPECT_EQ(open.sommets.back().prec, n - 2);
  }
}

// A cycle of two vertices falls twice a round, beside a big graph whose costs
// settle in a few rounds: it is found all the same, and the rest is exact.
TEST(MeilleursCheminsExacts, FindsASmallCycleBesideABigGraph) {
  constexpr int32_t n = 100000;
  std::vector<arc> arcs;
  for (int32_t v = 1; v + 1 < n; ++v) arcs.push_back({v, 2, v + 1});
  arcs.push_back({0, 1, 1});
  arcs.push_back({0, -1, n - 2});
  arcs.push_back({n - 2, -3, n - 1});
  arcs.push_back({n - 1, 2, n - 2});
  const cheminsExacts r = meilleursCheminsExacts(make_graph(n, arcs), 0);
  EXPECT_EQ(r.cycleNegatif, (std::vector<int32_t>{n - 2, n - 1}));
  EXPECT_EQ(r.valeurCycle, -1);
  for (int32_t v = 1; v < n - 2; ++v) {
    ASSERT_TRUE(r.sommets[static_cast<std::size_t>(v)].borne) << "vertex " << v;
    ASSERT_EQ(r.sommets[static_cast<std::size_t>(v)].cout, 1 + 2 * int64_t{v - 1}) << "vertex " << v;
  }
  EXPECT_FALSE(r.sommets[n - 2].borne);
  EXPECT_FALSE(r.sommets[n - 1].borne);
}

// On a graph of a million and more arcs, with values of 0 or more and with
// the same values shifted by a potential per vertex: the exact costs are meilleursChemins()'s
// on the values of 0 or more, shifted back, and each predecessor gives its
// vertex its cost through an arc.
TEST(MeilleursCheminsExacts, GivesThePassesCostsShiftedByThePotentialsOnALargeGraph) {
  constexpr int32_t n = 600000;
  constexpr int32_t m = 1200000;
  std::mt19937_64 rng(20261217);
  const auto draw = [&rng](uint64_t below) { return static_cast<int32_t>(rng() % below); };
  std::vector<int32_t> potential(n);
  for (int32_t& p : potential) p = draw(1000001);
  std::vector<arc> plain;
  std::vector<arc> shifted;
  for (int32_t k = 0; k < m; ++k) {
    const arc a{draw(n), draw(1001), draw(n)};
    plain.push_back(a);
    shifted.push_back(
        {a.initial,
         a.val + potential[static_cast<std::size_t>(a.initial)] - potential[static_cast<std::size_t>(a.term)], a.term});
  }
  const graphe base = make_graph(n, plain);
  const parcours passes = meilleursChemins(base, 0);
  for (const bool with_potentials : {false, true}) {
    SCOPED_TRACE(with_potentials ? "values shifted by the potentials" : "values of 0 or more");
    const graphe dj = with_potentials ? make_graph(n, shifted) : base;
    const cheminsExacts r = meilleursCheminsExacts(dj, 0);
    ASSERT_EQ(r.sommets.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(r.cycleNegatif.empty());
    for (std::size_t v = 0; v < static_cast<std::size_t>(n); ++v) {
      const coutExact& c = r.sommets[v];
      const int64_t want = passes.chemin[v].cout;
      ASSERT_EQ(c.atteint, want != -1) << "vertex " << v;
      ASSERT_EQ(c.borne, want != -1) << "vertex " << v;
      if (!c.borne) continue;
      const int64_t shift = with_potentials ? int64_t{potential[0]} - potential[v] : 0;
      ASSERT_EQ(c.cout, want + shift) << "vertex " << v;
      ASSERT_TRUE(c.prec >= 0 && c.prec < n) << "vertex " << v;
      ASSERT_TRUE(r.sommets[static_cast<std::size_t>(c.prec)].borne) << "vertex " << v;
    }
    // Each predecessor's arc, found among the arcs, gives exactly the cost.
    std::vector<bool> given(static_cast<std::size_t>(n), false);
    given[0] = true;
    for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
      const coutExact& from = r.sommets[static_cast<std::size_t>(dj.Initial[k])];
      const coutExact& to = r.sommets[static_cast<std::size_t>(dj.Term[k])];
      if (from.borne && to.prec == dj.Initial[k] && to.cout == from.cout + dj.Val[k]) {
        given[static_cast<std::size_t>(dj.Term[k])] = true;
      }
    }
    for (std::size_t v = 0; v < static_cast<std::size_t>(n); ++v) {
      ASSERT_TRUE(!r.sommets[v].borne || given[v]) << "vertex " << v;
    }
  }
}

// Whether the costs of `r` are best costs, trusting no other computation: no
// arc offers a bounded vertex a lower cost, and the arc from each bounded
// vertex's predecessor gives it exactly its cost.
bool certified(const graphe& dj, const cheminsExacts& r) {
  std::vector<bool> given(r.sommets.size(), false);
  given[static_cast<std::size_t>(r.enter)] = true;
  for (std::size_t k = 0; k < dj.Initial.size(); ++k) {
    const coutExact& from = r.sommets[static_cast<std::size_t>(dj.Initial[k])];
    const coutExact& to = r.sommets[static_cast<std::size_t>(dj.Term[k])];
    if (!from.borne || !to.borne) continue;
    if (to.cout > from.cout + dj.Val[k]) return false;
    if (to.prec == dj.Initial[k] && to.cout == from.cout + dj.Val[k])
      given[static_cast<std::size_t>(dj.Term[k])] = true;
  }
  for (std::size_t v = 0; v < r.sommets.size(); ++v) {
    if (r.sommets[v].borne && !given[v]) return false;
  }
  return true;
}

// The graphs on which plain rounds take n m time, a chain of negative arcs
// feeding much of the graph through one vertex: the search reads at most
// 5 (n + m) arcs on each, offering them or looking at them to order its
// scans, where meilleursChemins() settles each vertex and offers each arc
// once; every vertex gets a best cost, which the arcs certify.
TEST(MeilleursCheminsExacts, ReadsEachArcAFewTimesWhereAChainFeedsAGate) {
  struct hard_graph {
    const char* name;
    arc_list g;
  };
  const hard_graph graphs[] = {
      {"a chain of 30,000 arcs of -1, each vertex feeding a gate of 30,000 leaves", chain_gate_leaves(30000, 30000)},
      {"a chain of 20,000 arcs of -1 feeding a gate and 361 hubs", chain_and_hubs(20000, 361, 2000, 100000, 5)},
      {"the same, every chain vertex feeding the gate", chain_feeding_gate(20000, 361, 2000, 100000, 5)},
      {"a chain of 200,000 arcs of -2 feeding 600 hubs of 600 sinks, and a trap",
       chain_hubs_trap(200000, 600, 600, false, 7)},
  };
  for (const hard_graph& h : graphs) {
    SCOPED_TRACE(h.name);
    const graphe dj = make_graph(h.g.n, h.g.arcs);
    graphe_internal::exact_work work;
    const cheminsExacts r = graphe_internal::exact_costs(dj, 0, graphe_internal::kOffersPerArc,
                                                         std::numeric_limits<uint64_t>::max(), &work);
    const uint64_t size = static_cast<uint64_t>(h.g.n) + h.g.arcs.size();
    EXPECT_LE(work.offered + work.looked, 5 * size) << work.offered << " offered, " << work.looked << " looked at";
    EXPECT_TRUE(r.complet);
    EXPECT_TRUE(r.cycleNegatif.empty());
    EXPECT_TRUE(
        std::all_of(r.sommets.begin(), r.sommets.end(), [](const coutExact& c) { return c.borne == c.atteint; }));
    EXPECT_TRUE(certified(dj, r));
  }
  // The chain of -2 arcs ends 400,000 below its head, which the trap lowers
  // to -1,000,000.
  const arc_list trap = chain_hubs_trap(200000, 600, 600, false, 7);
  const cheminsExacts r = meilleursCheminsExacts(make_graph(trap.n, trap.arcs), 0);
  const int64_t lowest =
      std::min_element(r.sommets.begin(), r.sommets.end(), [](const coutExact& a, const coutExact& b) {
        return a.cout < b.cout;
      })->cout;
  EXPECT_EQ(lowest, -1'400'000);
}

// The sum every best path operation makes stops at the 64-bit bounds rather
// than wrapping.
TEST(SaturatingAdd, StopsAtThe64BitBounds) {
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  constexpr int64_t kBottom = std::numeric_limits<int64_t>::min();
  struct sum {
    int64_t cost;
    int32_t val;
    int64_t want;
  };
  const sum sums[] = {
      {kTop - 5, 5, kTop},
      {kTop - 5, 6, kTop},
      {kTop, kMax, kTop},
      {kBottom + 5, -5, kBottom},
      {kBottom + 5, -6, kBottom},
      {kBottom, kMin, kBottom},
      {kTop, kMin, kTop + kMin},
      {kBottom, kMax, kBottom + kMax},
      {-1, kMin, int64_t{kMin} - 1},
  };
  for (const sum& s : sums) {
    EXPECT_EQ(graphe_internal::saturating_add(s.cost, s.val), s.want) << s.cost << " + " << s.val;
  }
}

// The cheapest considered arc between each two vertices, if any.
struct cheapest_arcs {
  int32_t n;
  std::vector<bool> joined;
  std::vector<int64_t> val;

  explicit cheapest_arcs(const graphe& dj)
      : n(std::max(dj.nbSommets, 0)),
        joined(static_cast<std::size_t>(n) * static_cast<std::size_t>(n)),
        val(joined.size()) {
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      if (!arcConsidere(dj, k)) continue;
      const std::size_t at = index(dj.Initial[k], dj.Term[k]);
      val[at] = joined[at] ? std::min<int64_t>(val[at], dj.Val[k]) : dj.Val[k];
      joined[at] = true;
    }
  }
  std::size_t index(int32_t from, int32_t to) const {
    return static_cast<std::size_t>(from) * static_cast<std::size_t>(n) + static_cast<std::size_t>(to);
  }
  // The value of the cheapest arc from `from` to `to` into `v`; false if there is none.
  bool find(int32_t from, int32_t to, int64_t& v) const {
    v = val[index(from, to)];
    return joined[index(from, to)];
  }
};

// The exact costs of every start are the literal Bellman-Ford's, the plain
// rounds handing over after offers_per_arc times the arcs (0: the passes in
// topological order alone); and, trusting neither: the cycle given is a cycle of the graph with a negative total,
// reached from the start; each predecessor gives a bounded vertex its cost
// through an arc; no arc offers a bounded vertex a lower cost; and with no
// negative value considered, the costs are meilleursChemins()'s.
void expect_exact(const graphe& dj, uint64_t offers_per_arc = graphe_internal::kOffersPerArc) {
  const int32_t n = std::max(dj.nbSommets, 0);
  const cheapest_arcs cheapest(dj);
  bool negative = false;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) negative = negative || (arcConsidere(dj, k) && dj.Val[k] < 0);
  for (int32_t enter = -1; enter <= n; ++enter) {
    SCOPED_TRACE("enter " + std::to_string(enter));
    const cheminsExacts r = offers_per_arc == graphe_internal::kOffersPerArc
                                ? meilleursCheminsExacts(dj, enter)
                                : graphe_internal::exact_costs(dj, enter, offers_per_arc);
    const std::vector<coutExact> model = literal::bellman_ford(dj, enter);
    EXPECT_EQ(r.enter, enter);
    EXPECT_EQ(r.enterInGraph, enter >= 0 && enter < n);
    ASSERT_EQ(r.sommets.size(), model.size());
    const auto at = [&](int32_t v) -> const coutExact& { return r.sommets[static_cast<std::size_t>(v)]; };
    bool unbounded = false;
    for (int32_t v = 0; v < n; ++v) {
      const coutExact& want = model[static_cast<std::size_t>(v)];
      ASSERT_EQ(at(v).atteint, want.atteint) << "vertex " << v;
      ASSERT_EQ(at(v).borne, want.borne) << "vertex " << v;
      if (want.borne) {
        ASSERT_EQ(at(v).cout, want.cout) << "vertex " << v;
      }
      unbounded = unbounded || (want.atteint && !want.borne);
    }
    ASSERT_EQ(r.cycleNegatif.empty(), !unbounded);

    std::vector<bool> on_cycle(static_cast<std::size_t>(n), false);
    int64_t total = 0;
    for (std::size_t i = 0; i < r.cycleNegatif.size(); ++i) {
      const int32_t from = r.cycleNegatif[i];
      const int32_t to = r.cycleNegatif[(i + 1) % r.cycleNegatif.size()];
      ASSERT_TRUE(from >= 0 && from < n && !on_cycle[static_cast<std::size_t>(from)]) << "vertex " << from;
      on_cycle[static_cast<std::size_t>(from)] = true;
      EXPECT_TRUE(at(from).atteint && !at(from).borne) << "vertex " << from;
      int64_t val = 0;
      ASSERT_TRUE(cheapest.find(from, to, val)) << "no arc " << from << " -> " << to;
      total += val;
    }
    EXPECT_EQ(r.valeurCycle, total);
    if (!r.cycleNegatif.empty()) {
      EXPECT_LT(total, 0);
      EXPECT_EQ(r.cycleNegatif.front(), *std::min_element(r.cycleNegatif.begin(), r.cycleNegatif.end()));
    }

    for (int32_t v = 0; v < n; ++v) {
      if (!at(v).borne || v == enter) continue;
      const int32_t p = at(v).prec;
      ASSERT_TRUE(p >= 0 && p < n && at(p).borne) << "predecessor " << p << " of " << v;
      int64_t val = 0;
      ASSERT_TRUE(cheapest.find(p, v, val)) << "no arc " << p << " -> " << v;
      ASSERT_EQ(at(v).cout, at(p).cout + val) << "the arc " << p << " -> " << v;
      int32_t u = v;
      for (int32_t step = 0; step < n && u != enter; ++step) u = at(u).prec;
      ASSERT_EQ(u, enter) << "the predecessors of " << v << " do not lead to the start";
    }
    if (r.enterInGraph && at(enter).borne) {
      EXPECT_EQ(at(enter).cout, 0);
      EXPECT_EQ(at(enter).prec, enter);
    }
    for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) {
      if (!arcConsidere(dj, k) || !at(dj.Initial[k]).atteint) continue;
      EXPECT_TRUE(at(dj.Term[k]).atteint) << "arc " << k;
      if (at(dj.Initial[k]).borne && at(dj.Term[k]).borne) {
        EXPECT_LE(at(dj.Term[k]).cout, at(dj.Initial[k]).cout + dj.Val[k]) << "arc " << k;
      }
      if (!at(dj.Initial[k]).borne) {
        EXPECT_FALSE(at(dj.Term[k]).borne) << "arc " << k;
      }
    }
    if (!negative) {
      const parcours p = meilleursChemins(dj, enter);
      for (int32_t v = 0; v < n; ++v) {
        EXPECT_EQ(at(v).borne ? at(v).cout : -1, p.chemin[static_cast<std::size_t>(v)].cout) << "vertex " << v;
      }
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Values w + p(u) - p(v) with w of 0 or more and a potential p per vertex:
// many negative values, and no cycle of negative total, since the potentials
// cancel round a cycle.
graphe potential_graph(dice& d) {
  graphe dj;
  dj.nbSommets = d.pick(1, 40);
  std::vector<int> potential;
  potential.reserve(static_cast<std::size_t>(dj.nbSommets));
  for (int32_t v = 0; v < dj.nbSommets; ++v) potential.push_back(d.pick(-50, 50));
  const int m = d.pick(0, 150);
  for (int k = 0; k < m; ++k) {
    const int32_t from = d.pick(0, dj.nbSommets - 1);
    const int32_t to = d.pick(0, dj.nbSommets - 1);
    dj.Initial.push_back(from);
    dj.Val.push_back(d.pick(0, d.chance(50) ? 3 : 30) + potential[static_cast<std::size_t>(from)] -
                     potential[static_cast<std::size_t>(to)]);
    dj.Term.push_back(to);
  }
  dj.nbArcs = m;
  return dj;
}

// Larger graphs with a few negative values, so that some have cycles of
// negative total deep in them and some have none.
graphe deep_cycles_graph(dice& d) {
  graphe dj;
  dj.nbSommets = d.pick(1, 60);
  const int m = d.pick(0, 200);
  const int negative = d.pick(1, 15);
  for (int k = 0; k < m; ++k) {
    dj.Initial.push_back(d.pick(0, dj.nbSommets - 1));
    dj.Val.push_back(d.chance(negative) ? d.pick(-40, -1) : d.chance(3) ? kMax : d.pick(0, 20));
    dj.Term.push_back(d.pick(0, dj.nbSommets - 1));
  }
  dj.nbArcs = m;
  return dj;
}

TEST(MeilleursCheminsExacts, MatchesTheLiteralBellmanFordOnRandomGraphs) {
  dice d{std::mt19937_64(20261511)};
  for (int round = 0; round < 20000; ++round) {
    const graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    expect_exact(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// Values w + p(u) - p(v) with w of 0 or more and a potential p per vertex:
// many negative values, and no cycle of negative total, since the potentials
// cancel round a cycle.
TEST(MeilleursCheminsExacts, MatchesTheLiteralBellmanFordWithoutNegativeCycles) {
  dice d{std::mt19937_64(20261512)};
  for (int round = 0; round < 3000; ++round) {
    const graphe dj = potential_graph(d);
    SCOPED_TRACE(describe(dj));
    expect_exact(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// Larger graphs with a few negative values, so that some have cycles of
// negative total deep in them and some have none.
TEST(MeilleursCheminsExacts, MatchesTheLiteralBellmanFordWithDeepCycles) {
  dice d{std::mt19937_64(20261513)};
  for (int round = 0; round < 1000; ++round) {
    const graphe dj = deep_cycles_graph(d);
    SCOPED_TRACE(describe(dj));
    expect_exact(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// The passes in topological order alone, and the plain rounds handing over
// to them after offering each arc once, on the graphs of the tests above.
TEST(MeilleursCheminsExacts, GivesTheSameByEitherMethod) {
  for (const uint64_t offers_per_arc : {uint64_t{0}, uint64_t{1}}) {
    SCOPED_TRACE("offers per arc " + std::to_string(offers_per_arc));
    dice d{std::mt19937_64(20261514)};
    for (int round = 0; round < 6000; ++round) {
      const graphe dj = round % 6 == 0 ? potential_graph(d) : round % 6 == 1 ? deep_cycles_graph(d) : random_graph(d);
      SCOPED_TRACE(describe(dj));
      expect_exact(dj, offers_per_arc);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Small chains feeding a gate and hubs, on which plain rounds do the most
// work, some with a few more arcs of negative values that close cycles of
// negative total; by both methods and by the plain rounds giving up half way.
TEST(MeilleursCheminsExacts, MatchesTheLiteralBellmanFordOnChainsAndHubs) {
  dice d{std::mt19937_64(20261515)};
  for (int round = 0; round < 300; ++round) {
    arc_list g = chain_and_hubs(d.pick(0, 30), d.pick(0, 5), d.pick(0, 6), d.pick(0, 15), static_cast<uint64_t>(round));
    const int extra = d.chance(40) ? d.pick(1, 4) : 0;
    for (int k = 0; k < extra; ++k) g.arcs.push_back(arc{d.pick(0, g.n - 1), d.pick(-40, 2), d.pick(0, g.n - 1)});
    const graphe dj = make_graph(g.n, g.arcs);
    SCOPED_TRACE(describe(dj));
    for (const uint64_t offers_per_arc : {uint64_t{0}, uint64_t{1}, graphe_internal::kOffersPerArc}) {
      SCOPED_TRACE("offers per arc " + std::to_string(offers_per_arc));
      expect_exact(dj, offers_per_arc);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace

namespace {

// A complete graph without cycles, its arcs from each vertex to every lower
// one, more negative the shorter: from the last vertex, the costs fall again
// and again before they settle.
graphe descending_complete_graph(int32_t n) {
  std::vector<arc> arcs;
  for (int32_t i = n - 1; i >= 0; --i) {
    for (int32_t j = i - 1; j >= 0; --j) arcs.push_back({i, (i - j) * 1000 - 100000, j});
  }
  return make_graph(n, arcs);
}

}  // namespace

// With a budget, the search either gives what it gives without one, or
// gives up, flagged, holding nothing; it never gives up without a negative
// value, nor on a budget that its work fits.
TEST(MeilleursCheminsExacts, GivesUpPastItsBudgetOrGivesTheSame) {
  dice d{std::mt19937_64(20261217)};
  for (int round = 0; round < 3000; ++round) {
    const graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    const auto budget = static_cast<uint64_t>(d.pick(0, 60));
    const cheminsExacts bounded = meilleursCheminsExacts(dj, 0, budget);
    const cheminsExacts whole = meilleursCheminsExacts(dj, 0);
    EXPECT_TRUE(whole.complet);
    if (bounded.complet) {
      EXPECT_EQ(written(bounded), written(whole));
    } else {
      EXPECT_TRUE(bounded.cycleNegatif.empty());
      EXPECT_TRUE(
          std::none_of(bounded.sommets.begin(), bounded.sommets.end(), [](const coutExact& c) { return c.atteint; }));
      EXPECT_EQ(bounded.sommets.size(), whole.sommets.size());
    }
  }
  // The budget counts every arc read, offered or looked at: the search gives
  // up one arc short of what it reads, and not on that many.
  const graphe slow = descending_complete_graph(60);
  graphe_internal::exact_work work;
  const cheminsExacts whole = graphe_internal::exact_costs(slow, 59, graphe_internal::kOffersPerArc,
                                                           std::numeric_limits<uint64_t>::max(), &work);
  const uint64_t reads = work.offered + work.looked;
  EXPECT_GT(work.looked, 0U);
  EXPECT_FALSE(meilleursCheminsExacts(slow, 59, reads - 1).complet);
  EXPECT_EQ(written(meilleursCheminsExacts(slow, 59, reads)), written(whole));
  std::vector<arc> positive;
  for (int32_t v = 0; v + 1 < 50; ++v) positive.push_back({v, 3, v + 1});
  EXPECT_TRUE(meilleursCheminsExacts(make_graph(50, positive), 0, 0).complet);
}
