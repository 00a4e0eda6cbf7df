#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "main.h"
#include "support.h"

namespace {

std::string cost_lines(const std::vector<int64_t>& costs) {
  std::string text;
  for (std::size_t v = 0; v < costs.size(); ++v) {
    text += " Meilleurs chemin : " + std::to_string(v) + " = " + std::to_string(costs[v]) + "\n";
  }
  return text;
}

std::vector<bool> flags_of(const graphe& dj) {
  return std::vector<bool>(dj.CC, dj.CC + (dj.nbSommets > 0 ? dj.nbSommets : 0));
}

struct CostCase {
  std::string name;
  graphe dj;
  int32_t enter;
  std::vector<int64_t> costs;
  std::vector<bool> settled;
  bool result;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

const std::vector<arc> kThree = {{0, 5, 1}, {1, 2, 2}};

// Adds the case of `arcs` from vertex 0 for each vertex count of `counts`:
// `reached` gives the costs of the first vertices, the others print -1, and
// every vertex with a cost is settled.
void add_for_counts(std::vector<CostCase>& cases, const std::string& name, const std::vector<arc>& arcs,
                    const std::vector<int64_t>& reached, const std::vector<int32_t>& counts) {
  for (const int32_t n : counts) {
    std::vector<int64_t> costs = reached;
    costs.resize(static_cast<std::size_t>(n), -1);
    std::vector<bool> settled(costs.size());
    for (std::size_t v = 0; v < costs.size(); ++v) settled[v] = costs[v] != -1;
    cases.push_back({name + ", " + std::to_string(n) + " vertices", make_graph(n, arcs), 0, costs, settled, true});
  }
}

std::vector<CostCase> cost_cases() {
  std::vector<CostCase> cases = {
      {"three vertices from 0", make_graph(3, kThree), 0, {0, 5, 7}, {true, true, true}, true},
      {"three vertices from 1", make_graph(3, kThree), 1, {-1, 0, 2}, {false, true, true}, true},
      {"a cheaper detour", make_graph(3, {{0, 5, 1}, {0, 1, 2}, {2, 1, 1}}), 0, {0, 2, 1}, {true, true, true}, true},
      {"parallel arcs, cheap first", make_graph(2, {{0, 4, 1}, {0, 9, 1}}), 0, {0, 4}, {true, true}, true},
      {"parallel arcs, cheap last", make_graph(2, {{0, 9, 1}, {0, 4, 1}}), 0, {0, 4}, {true, true}, true},
      {"arcs past nbArcs do not count",
       make_graph(3, 1, {{0, 5, 1}, {1, 2, 2}}),
       0,
       {0, 5, -1},
       {true, true, false},
       true},
      {"nbArcs above the arcs read", make_graph(3, 9, kThree), 0, {0, 5, 7}, {true, true, true}, true},
      {"negative nbArcs considers no arc", make_graph(3, -4, kThree), 0, {0, -1, -1}, {true, false, false}, true},
      {"ends out of range are skipped",
       make_graph(3, {{0, 1, 7}, {-1, 1, 2}, {0, 2, -3}, {9, 1, 1}, {0, 3, 2}}),
       0,
       {0, -1, 3},
       {true, false, true},
       true},
      {"a cost of -1 reads as not reached", make_graph(2, {{0, -1, 1}}), 0, {0, -1}, {true, false}, true},
      // The self loop lowers vertex 0 to -2 before its next arc is read, which
      // gives vertex 1 the cost -1, read as not reached: no vertex is left to
      // choose, and vertex 0 is not expanded again.
      {"a negative self loop lowers the start once",
       make_graph(2, {{0, -2, 0}, {0, 1, 1}}),
       0,
       {-2, -1},
       {true, false},
       true},
      // 1 and 2 tie at 2; settling 1 first lowers 2 before 2 is expanded.
      {"equal costs settle the lower vertex first",
       make_graph(4, {{0, 2, 2}, {0, 2, 1}, {1, -5, 2}, {2, 0, 3}}),
       0,
       {0, 2, -3, -3},
       {true, true, true, true},
       true},
      {"costs beyond 32 bits",
       make_graph(4, {{0, kMax, 1}, {1, kMax, 2}, {2, kMax, 3}}),
       0,
       {0, kMax, 2 * int64_t{kMax}, 3 * int64_t{kMax}},
       {true, true, true, true},
       true},
      {"start below range", make_graph(3, kThree), -1, {-1, -1, -1}, {false, false, false}, false},
      {"start above range", make_graph(3, kThree), 3, {-1, -1, -1}, {false, false, false}, false},
      {"no vertex", make_graph(0, kThree), 0, {}, {}, true},
      {"negative vertex count", make_graph(-5, kThree), 7, {}, {}, true},
  };
  // The passes stop when no vertex is left to choose, so the vertices that no
  // path reaches change no cost, and a negative self loop lowers its vertex
  // once, while that vertex is expanded.
  add_for_counts(cases, "a negative self loop on the start", {{0, -7, 0}}, {-7}, {1, 2, 3, 5});
  add_for_counts(cases, "a negative self loop past the start", {{0, 1, 1}, {1, -3, 1}}, {0, -2}, {2, 3, 6});
  add_for_counts(cases, "a settled vertex can still be lowered", {{0, 1, 1}, {1, -5, 0}}, {-4, 1}, {2, 3, 5});
  return cases;
}

TEST(Djikstra, PrintsTheBestCostOfEveryVertex) {
  for (CostCase& c : cost_cases()) {
    SCOPED_TRACE(c.name);
    bool result = !c.result;
    const captured_output out = capture_cout([&] { result = djikstra(c.dj, c.enter); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(out.text, cost_lines(c.costs));
    EXPECT_TRUE(flushed_after_every_line(out));
    EXPECT_EQ(flags_of(c.dj), c.settled);
    liberer(c.dj);
  }
}

// A stream buffer that keeps the size of each write it is given and the
// flushes it is asked for.
struct counted_writes : std::streambuf {
  std::string text;
  std::vector<std::size_t> writes;
  std::size_t flushes = 0;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text += traits_type::to_char_type(c);
    writes.push_back(1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    writes.push_back(static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    ++flushes;
    return 0;
  }
};

TEST(DjikstraSur, WritesTheLinesOfDjikstraToTheStreamGiven) {
  for (CostCase& c : cost_cases()) {
    SCOPED_TRACE(c.name);
    graphe copy = c.dj;
    copy.CC = nullptr;
    bool result = !c.result;
    counted_writes buffer;
    std::ostream out(&buffer);
    const captured_output console = capture_cout([&] { result = djikstraSur(copy, c.enter, out); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(buffer.text, cost_lines(c.costs));
    EXPECT_EQ(buffer.flushes, 0U);
    EXPECT_EQ(console.text, "");
    EXPECT_EQ(flags_of(copy), c.settled);
    liberer(copy);
  }
}

// Past a block, the lines come in blocks of whole lines, each one write, the
// same bytes as djikstra() prints line by line.
TEST(DjikstraSur, WritesWholeLinesInBlocks) {
  constexpr int32_t kVertices = 20000;
  std::vector<arc> arcs;
  for (int32_t v = 0; v + 1 < kVertices; ++v) arcs.push_back({v, v % 7 + 1, v + 1});
  graphe dj = make_graph(kVertices, arcs);
  const captured_output printed = capture_cout([&] { djikstra(dj, 0); });
  counted_writes buffer;
  std::ostream out(&buffer);
  djikstraSur(dj, 0, out);
  EXPECT_EQ(buffer.text, printed.text);
  ASSERT_GT(buffer.writes.size(), 1U);
  EXPECT_LE(buffer.writes.size(), buffer.text.size() / 60000 + 1);
  std::size_t at = 0;
  for (const std::size_t size : buffer.writes) {
    at += size;
    EXPECT_EQ(buffer.text[at - 1], '\n') << "a write that ends inside a line, at byte " << at;
    EXPECT_LE(size, std::size_t{1} << 16);
  }
  liberer(dj);
}

// Each call replaces the flags of the previous one; calling from every start
// in turn must neither leak nor keep stale flags.
TEST(Djikstra, ReplacesTheFlagsOfAnEarlierCall) {
  graphe dj = make_graph(3, kThree);
  capture_cout([&] {
    for (int32_t enter = 0; enter < 3; ++enter) djikstra(dj, enter);
  });
  EXPECT_EQ(flags_of(dj), (std::vector<bool>{false, false, true}));
  liberer(dj);
}

TEST(Djikstra, IgnoresArcsMissingFromOneOfTheSequences) {
  graphe dj = make_graph(3, kThree);
  dj.Term.pop_back();
  const captured_output out = capture_cout([&] { djikstra(dj, 0); });
  EXPECT_EQ(out.text, cost_lines({0, 5, -1}));
  liberer(dj);
}

}  // namespace

namespace {

std::vector<int64_t> costs_of(const parcours& p) {
  std::vector<int64_t> costs;
  for (const way& w : p.chemin) costs.push_back(w.cout);
  return costs;
}

// The values are what djikstra prints and flags, computed without a byte of
// output and without touching the record.
TEST(MeilleursChemins, GivesWhatDjikstraPrintsAndFlags) {
  for (CostCase& c : cost_cases()) {
    SCOPED_TRACE(c.name);
    parcours p;
    const captured_output out = capture_cout([&] { p = meilleursChemins(c.dj, c.enter); });
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(c.dj.CC, nullptr);
    EXPECT_EQ(p.enter, c.enter);
    EXPECT_EQ(costs_of(p), c.costs);
    EXPECT_EQ(p.CC, c.settled);
    EXPECT_EQ(p.enterInGraph, c.dj.nbSommets > 0 && c.result);
  }
}

struct PrecCase {
  const char* name;
  graphe dj;
  int32_t enter;
  std::vector<int32_t> prec;
};

TEST(MeilleursChemins, GivesThePredecessorOfEveryVertex) {
  const PrecCase cases[] = {
      {"three vertices from 0", make_graph(3, kThree), 0, {0, 0, 1}},
      {"not reached keeps -1", make_graph(3, kThree), 1, {-1, 1, 1}},
      {"a cheaper detour", make_graph(3, {{0, 5, 1}, {0, 1, 2}, {2, 1, 1}}), 0, {0, 2, 0}},
      // 3 is reached from 1 at cost 3, then from 2 at the same cost.
      {"an equal cost keeps the earlier predecessor",
       make_graph(4, {{0, 1, 1}, {0, 1, 2}, {1, 2, 3}, {2, 2, 3}}),
       0,
       {0, 0, 0, 1}},
      {"a negative value can change the start's own", make_graph(2, {{0, 1, 1}, {1, -5, 0}}), 0, {1, 0}},
      {"a negative self loop keeps the start's own", make_graph(3, {{0, -7, 0}}), 0, {0, -1, -1}},
      {"a negative self loop makes a vertex its own", make_graph(3, {{0, 1, 1}, {1, -3, 1}}), 0, {0, 1, -1}},
      {"start out of range", make_graph(3, kThree), 3, {-1, -1, -1}},
  };
  for (const PrecCase& c : cases) {
    SCOPED_TRACE(c.name);
    const parcours p = meilleursChemins(c.dj, c.enter);
    std::vector<int32_t> prec;
    for (const way& w : p.chemin) prec.push_back(w.prec);
    EXPECT_EQ(prec, c.prec);
  }
}

}  // namespace
