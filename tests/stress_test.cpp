// The module against the literal model on thousands of small random files and
// graphs, each test with a fixed seed of its own; and a check of the best
// costs that trusts neither of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "check_text.h"
#include "cost_lines.h"
#include "literal_model.h"
#include "main.h"
#include "random_graphs.h"
#include "support.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::string random_blank(dice& d) {
  static const char* const kBlanks[] = {" ", "\n", "\r\n", "\t", "\v", "\f", "  ", " \r\n\t"};
  return kBlanks[d.pick(0, 7)];
}

// Mostly small numbers around the vertex range, sometimes the awkward tokens.
std::string random_token(dice& d, int n) {
  static const char* const kOdd[] = {"x7",          "12abc",      "+5",          "-",        "--3",    "99999999999",
                                     "-2147483649", "2147483647", "-2147483648", "0003",     "-1",     "nb_arc",
                                     "graphe",      "FIN",        "fin",         "\xff\xfe", "9\x00z", "+-1"};
  if (d.chance(85)) return std::to_string(d.pick(-2, n + 2));
  const int k = d.pick(0, 17);
  return k == 16 ? std::string("9\0z", 3) : kOdd[k];
}

// A description file that is mostly well formed: counts, markers, triples and
// FIN, with stray tokens, missing pieces and a cut at a random byte.
std::string random_description(dice& d) {
  const int n = d.pick(0, 8);
  std::vector<std::string> tokens = {d.chance(90) ? "g" : random_token(d, n),
                                     d.chance(90) ? std::to_string(n) : random_token(d, n)};
  while (d.chance(10)) tokens.push_back(random_token(d, n));
  if (d.chance(95)) tokens.push_back("nb_arc");
  const int m = d.pick(0, 12);
  tokens.push_back(d.chance(80) ? std::to_string(m + d.pick(-2, 2)) : random_token(d, n));
  while (d.chance(10)) tokens.push_back(random_token(d, n));
  if (d.chance(95)) tokens.push_back("graphe");
  for (int k = 0; k < m; ++k) {
    for (int t = 0; t < 3; ++t) tokens.push_back(random_token(d, n));
  }
  if (d.chance(80)) tokens.push_back("FIN");
  while (d.chance(30)) tokens.push_back(random_token(d, n));
  std::string text = d.chance(20) ? random_blank(d) : "";
  for (const std::string& t : tokens) text += t + random_blank(d);
  if (d.chance(25)) text.resize(static_cast<std::size_t>(d.pick(0, static_cast<int>(text.size()))));
  return text;
}

// The path cheminVers gives to every vertex must follow the predecessors of
// `p` from its start, and a loop must be one: walking the predecessors from
// the vertex for nbSommets steps never meets the start.
void expect_paths_follow_predecessors(const parcours& p) {
  const auto n = static_cast<int32_t>(p.chemin.size());
  std::vector<int32_t> path;
  for (int32_t v = -1; v <= n; ++v) {
    const etatChemin state = cheminVers(p, v, path);
    // Reached: given a predecessor, whatever its cost (arcs can add up to -1).
    const bool reached = p.enterInGraph && v >= 0 && v < n && p.chemin[static_cast<std::size_t>(v)].prec != -1;
    if (!reached) {
      EXPECT_EQ(state, etatChemin::absent) << "vertex " << v;
      continue;
    }
    if (state == etatChemin::boucle) {
      int32_t u = v;
      for (int32_t step = 0; step < n && u != p.enter; ++step) u = p.chemin[static_cast<std::size_t>(u)].prec;
      EXPECT_NE(u, p.enter) << "vertex " << v << " leads back to the start";
      EXPECT_TRUE(path.empty());
      continue;
    }
    ASSERT_EQ(state, etatChemin::trouve) << "vertex " << v;
    ASSERT_FALSE(path.empty());
    EXPECT_LE(path.size(), p.chemin.size());
    EXPECT_EQ(path.front(), p.enter);
    EXPECT_EQ(path.back(), v);
    for (std::size_t k = 1; k < path.size(); ++k) {
      EXPECT_EQ(p.chemin[static_cast<std::size_t>(path[k])].prec, path[k - 1]) << "vertex " << v;
    }
  }
}

// Runs both djikstra from every start, in range or just outside it, and
// compares the printed bytes, the results and the flags left; then the values
// of meilleursChemins, predecessors included, with the model's.
void expect_same_costs(const graphe& dj) {
  const int32_t n = dj.nbSommets;
  for (int32_t enter = -1; enter <= std::max(n, 0); ++enter) {
    SCOPED_TRACE("enter " + std::to_string(enter));
    graphe ours = dj;
    graphe model = dj;
    bool ours_result = false;
    bool model_result = false;
    const captured_output ours_out = capture_cout([&] { ours_result = djikstra(ours, enter); });
    const captured_output model_out = capture_cout([&] { model_result = literal::djikstra(model, enter); });
    EXPECT_EQ(ours_out.text, model_out.text);
    EXPECT_EQ(ours_result, model_result);
    EXPECT_TRUE(flushed_after_every_line(ours_out));
    for (int32_t v = 0; v < n; ++v) EXPECT_EQ(ours.CC[v], model.CC[v]) << "vertex " << v;

    graphe again = dj;
    std::vector<way> model_chemin;
    capture_cout([&] { literal::djikstra(again, enter, model_chemin); });
    const parcours p = meilleursChemins(dj, enter);
    EXPECT_EQ(p.enter, enter);
    EXPECT_EQ(p.enterInGraph, n > 0 && model_result);
    ASSERT_EQ(p.chemin.size(), model_chemin.size());
    ASSERT_EQ(p.CC.size(), model_chemin.size());
    for (std::size_t v = 0; v < p.chemin.size(); ++v) {
      EXPECT_EQ(p.chemin[v].cout, model_chemin[v].cout) << "vertex " << v;
      EXPECT_EQ(p.chemin[v].prec, model_chemin[v].prec) << "vertex " << v;
      EXPECT_EQ(p.CC[v], model.CC[v]) << "vertex " << v;
    }
    expect_paths_follow_predecessors(p);
    liberer(ours);
    liberer(model);
    liberer(again);
  }
}

// The summary of the file check is what lecture set on a new record, and the
// findings listed and omitted are all those counted.
void expect_check_summarizes(const verification& v, const graphe& read) {
  EXPECT_TRUE(v.ouvert);
  EXPECT_EQ(v.nbSommets, read.nbSommets);
  EXPECT_EQ(v.nbArcs, read.nbArcs);
  EXPECT_EQ(v.nbArcsLus, read.Initial.size());
  EXPECT_EQ(v.nbErreurs + v.nbAvertissements, [&] {
    uint64_t all = v.constats.size();
    for (const uint64_t omitted : v.nbOmis) all += omitted;
    return all;
  }());
}

TEST(Stress, LectureReadsRandomFilesLikeTheModel) {
  dice d{std::mt19937_64(20261215)};
  for (int round = 0; round < 3000; ++round) {
    const std::string text = random_description(d);
    SCOPED_TRACE("file: " + ::testing::PrintToString(text));
    const std::string path = write_temp_file(text);
    graphe ours;
    graphe model;
    bool ours_result = false;
    bool model_result = false;
    const captured_output ours_out = capture_cout([&] { ours_result = lecture(ours, path); });
    const captured_output model_out = capture_cout([&] { model_result = literal::lecture(model, path); });
    ASSERT_EQ(ours_out.text, model_out.text);
    ASSERT_EQ(ours_result, model_result);
    expect_same_record(ours, model);
    const verification checked = verifier(path);
    expect_check_summarizes(checked, ours);
    // Read and checked in one pass: the same record, echo and findings.
    graphe once;
    verification both;
    const captured_output once_out = capture_cout([&] { both = lectureVerifiee(once, path); });
    ASSERT_EQ(once_out.text, ours_out.text);
    expect_same_record(once, ours);
    expect_check_summarizes(both, once);
    EXPECT_EQ(check_text(both), check_text(checked));
    liberer(once);
    if (ours.nbSommets > 10) ours.nbSommets = 10;  // keeps the model's passes and the arrays small
    expect_same_costs(ours);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(Stress, DjikstraMatchesTheModelOnRandomGraphs) {
  dice d{std::mt19937_64(20261216)};
  for (int round = 0; round < 20000; ++round) {
    const graphe dj = random_graph(d);
    SCOPED_TRACE(describe(dj));
    expect_same_costs(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// Values of 0 or more take another heap, which ignores the order among equal
// costs: many ties and zero values show that this changes no byte and no flag.
TEST(Stress, DjikstraMatchesTheModelWithValuesOfZeroOrMore) {
  dice d{std::mt19937_64(20261217)};
  for (int round = 0; round < 1500; ++round) {
    graphe dj;
    dj.nbSommets = d.pick(1, 30);
    const int m = d.pick(0, 120);
    for (int k = 0; k < m; ++k) {
      dj.Initial.push_back(d.pick(d.chance(3) ? -1 : 0, dj.nbSommets));
      dj.Val.push_back(d.chance(2) ? kMax : d.pick(0, 2));
      dj.Term.push_back(d.pick(d.chance(3) ? -1 : 0, dj.nbSommets));
    }
    dj.nbArcs = d.chance(80) ? m : d.pick(-1, m + 3);
    SCOPED_TRACE(describe(dj));
    expect_same_costs(dj);
    if (::testing::Test::HasFailure()) return;
  }
}

// With no negative value, the arcs of the path to every reached vertex add
// up to its printed cost: each step is an arc from the predecessor whose value
// is the difference of their costs.
void expect_paths_add_up(const graphe& dj, const parcours& p, const std::vector<int64_t>& cost) {
  std::vector<int32_t> path;
  for (std::size_t v = 0; v < cost.size(); ++v) {
    if (cost[v] == -1) continue;
    ASSERT_EQ(cheminVers(p, static_cast<int32_t>(v), path), etatChemin::trouve) << "vertex " << v;
    int64_t sum = 0;
    for (std::size_t k = 1; k < path.size(); ++k) {
      const int32_t from = path[k - 1];
      const int32_t to = path[k];
      const int64_t step = cost[static_cast<std::size_t>(to)] - cost[static_cast<std::size_t>(from)];
      bool found = false;
      for (std::size_t a = 0; a < dj.Initial.size() && !found; ++a) {
        found = dj.Initial[a] == from && dj.Term[a] == to && dj.Val[a] == step;
      }
      ASSERT_TRUE(found) << "no arc " << from << " -> " << to << " of value " << step << " on the path to " << v;
      sum += step;
    }
    EXPECT_EQ(sum, cost[v]) << "vertex " << v;
  }
}

// With values of 0 or more, the printed costs must form a shortest path tree:
// no considered arc offers a cheaper cost, and every reached vertex but the
// start is reached through an arc that gives exactly its cost.
TEST(Stress, CostsAreShortestForValuesOfZeroOrMore) {
  dice d{std::mt19937_64(20261218)};
  for (int round = 0; round < 300; ++round) {
    graphe dj;
    dj.nbSommets = d.pick(1, 300);
    const int m = d.pick(0, 2000);
    for (int k = 0; k < m; ++k) {
      dj.Initial.push_back(d.pick(0, dj.nbSommets - 1));
      dj.Val.push_back(d.chance(10) ? 0 : d.pick(0, 1000));
      dj.Term.push_back(d.pick(0, dj.nbSommets - 1));
    }
    dj.nbArcs = m;
    const int32_t start = d.pick(0, dj.nbSommets - 1);
    SCOPED_TRACE(describe(dj) + ", start " + std::to_string(start));
    const captured_output out = capture_cout([&] { djikstra(dj, start); });

    const std::vector<int64_t> cost = printed_costs(out.text);
    ASSERT_EQ(cost.size(), static_cast<std::size_t>(dj.nbSommets));
    expect_paths_add_up(dj, meilleursChemins(dj, start), cost);
    EXPECT_EQ(cost[static_cast<std::size_t>(start)], 0);
    std::vector<bool> tight(cost.size(), false);
    for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
      const int64_t from = cost[static_cast<std::size_t>(dj.Initial[k])];
      const int64_t to = cost[static_cast<std::size_t>(dj.Term[k])];
      if (from == -1) continue;
      ASSERT_NE(to, -1) << "arc " << k << " reaches an unreached vertex";
      EXPECT_LE(to, from + dj.Val[k]) << "arc " << k;
      if (to == from + dj.Val[k]) tight[static_cast<std::size_t>(dj.Term[k])] = true;
    }
    for (std::size_t v = 0; v < cost.size(); ++v) {
      if (cost[v] != -1 && v != static_cast<std::size_t>(start)) {
        EXPECT_TRUE(tight[v]) << "vertex " << v;
      }
      EXPECT_EQ(dj.CC[v], cost[v] != -1) << "vertex " << v;
    }
    liberer(dj);
  }
}

}  // namespace
