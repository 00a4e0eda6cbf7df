// The classroom graphs: what a seed draws, and that it shows the method.
#include "model/classroom_graph.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ClassroomGraph, DrawsLetteredTownsAndValuesOfAClassThatShowTheMethod) {
  for (uint64_t seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    const classroom_graph made = make_classroom_graph(seed);
    const graphe& dj = made.graph;
    EXPECT_GE(dj.nbSommets, 5);
    EXPECT_LE(dj.nbSommets, 10);
    EXPECT_EQ(static_cast<std::size_t>(dj.nbArcs), dj.Initial.size());
    for (const int32_t value : dj.Val) {
      EXPECT_GE(value, 1);
      EXPECT_LE(value, 20);
    }
    // Strictly below: a seed that used up the limit fails here, whatever its last graph shows.
    EXPECT_LT(made.draws, kMaxClassroomDraws);
    EXPECT_TRUE(shows_the_method(dj));
    // An ASSERT, because a list of the wrong size must end the test before its first name is read.
    ASSERT_EQ(made.names.names.size(), static_cast<std::size_t>(dj.nbSommets));
    EXPECT_EQ(made.names.names[0], "A");
  }
}

TEST(ClassroomGraph, DrawsTheSameGraphForTheSameSeed) {
  const classroom_graph a = make_classroom_graph(42);
  const classroom_graph b = make_classroom_graph(42);
  EXPECT_EQ(a.graph.Initial, b.graph.Initial);
  EXPECT_EQ(a.graph.Val, b.graph.Val);
  EXPECT_EQ(a.graph.Term, b.graph.Term);
  // Without this line, a generator that ignored its seed would pass the equalities above.
  EXPECT_NE(make_classroom_graph(43).graph.Val, a.graph.Val);
}

TEST(ClassroomGraph, TellsAGraphThatShowsTheMethodFromOneThatDoesNot) {
  // A chain: no tie, no fall.
  graphe chain;
  // The arcs are 0 to 1 and 1 to 2, so one path alone leads to each vertex.
  chain.nbSommets = 3;
  chain.nbArcs = 2;
  chain.Initial = {0, 1};
  chain.Val = {1, 1};
  chain.Term = {1, 2};
  EXPECT_FALSE(shows_the_method(chain));
  // A graph with no vertex must get a plain no as well.
  EXPECT_FALSE(shows_the_method(graphe{}));
}

}  // namespace
