#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "literal_model.h"
#include "main.h"
#include "support.h"

namespace {

using rows = std::vector<std::vector<int32_t>>;

rows cells_of(int32_t** mat, int32_t n) {
  rows cells;
  for (int32_t i = 0; i < n; ++i) cells.emplace_back(mat[i], mat[i] + n);
  return cells;
}

// The printout of `cells` under `heading`, spelled out cell by cell.
std::string text_of(const std::string& heading, const rows& cells) {
  std::string text = heading + "\n";
  for (const std::vector<int32_t>& row : cells) {
    for (int32_t cell : row) text += std::to_string(cell) + " | ";
    text += "\n";
  }
  return text;
}

std::string printed(const graphe& dj) {
  return capture_cout([&] {
           printMatriceAdj(dj.matrixAdj, dj);
           printMatriceVal(dj.matrixVal, dj);
         })
      .text;
}

TEST(Matrice, PrintsTheThreeVertexGraphByteForByte) {
  graphe dj;
  capture_cout([&] { lecture(dj, fixture("three_vertices.txt")); });
  EXPECT_TRUE(matrice(dj));
  EXPECT_TRUE(matriceAdj(dj));
  EXPECT_TRUE(matriceVal(dj));
  const captured_output out = capture_cout([&] {
    printMatriceAdj(dj.matrixAdj, dj);
    printMatriceVal(dj.matrixVal, dj);
  });
  std::ifstream expected(fixture("three_vertices_matrices.txt"), std::ios::binary);
  EXPECT_EQ(out.text, std::string(std::istreambuf_iterator<char>(expected), std::istreambuf_iterator<char>()));
  EXPECT_TRUE(flushed_after_every_line(out));
  liberer(dj);
}

struct MatrixCase {
  const char* name;
  graphe dj;
  rows adj, val;
};

std::vector<MatrixCase> matrix_cases() {
  return {
      {"parallel arcs: the last value wins",
       make_graph(2, {{0, 5, 1}, {0, 3, 1}}),
       {{0, 1}, {0, 0}},
       {{-1, 3}, {-1, -1}}},
      {"a self loop marks the diagonal", make_graph(2, {{1, 4, 1}}), {{0, 0}, {0, 1}}, {{-1, -1}, {-1, 4}}},
      {"ends out of range change no cell",
       make_graph(3, {{0, 1, 7}, {7, 1, 0}, {-1, 1, 0}, {0, 1, -1}}),
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}},
      {"more arcs read than declared", make_graph(2, 1, {{0, 5, 1}, {1, 6, 0}}), {{0, 1}, {1, 0}}, {{-1, 5}, {6, -1}}},
      {"fewer arcs read than declared", make_graph(2, 9, {{0, 5, 1}}), {{0, 1}, {0, 0}}, {{-1, 5}, {-1, -1}}},
      {"a value of -1 looks like no arc", make_graph(2, {{0, -1, 1}}), {{0, 1}, {0, 0}}, {{-1, -1}, {-1, -1}}},
      {"extreme values",
       make_graph(2, {{0, 2147483647, 1}, {1, -2147483647 - 1, 0}}),
       {{0, 1}, {1, 0}},
       {{-1, 2147483647}, {-2147483647 - 1, -1}}},
      {"no vertex", make_graph(0, {{0, 5, 1}}), {}, {}},
      {"negative vertex count", make_graph(-3, {{0, 5, 1}}), {}, {}},
  };
}

TEST(Matrice, FillsTheCellsOfTheArcsRead) {
  for (MatrixCase& c : matrix_cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(matrice(c.dj));
    EXPECT_TRUE(matriceAdj(c.dj));
    EXPECT_TRUE(matriceVal(c.dj));
    const int32_t n = std::max(c.dj.nbSommets, 0);
    EXPECT_EQ(cells_of(c.dj.matrixAdj, n), c.adj);
    EXPECT_EQ(cells_of(c.dj.matrixVal, n), c.val);
    EXPECT_EQ(printed(c.dj), text_of(" Affichage Matrice Adj ", c.adj) + text_of(" Affichage Matrice Val ", c.val));
    liberer(c.dj);
  }
}

TEST(Matrice, FillsAndPrintsNothingWithoutAMatrix) {
  graphe dj = make_graph(2, {{0, 5, 1}});
  EXPECT_FALSE(matriceAdj(dj));
  EXPECT_FALSE(matriceVal(dj));
  EXPECT_EQ(dj.matrixAdj, nullptr);
  EXPECT_EQ(dj.matrixVal, nullptr);
  EXPECT_EQ(printed(dj), " Affichage Matrice Adj \n Affichage Matrice Val \n");
}

// lecture of a second file may change nbSommets after matrice: the fills and
// prints keep to the square that exists, whichever size is the smaller.
TEST(Matrice, KeepsToTheMatrixItMadeWhenTheVertexCountChanges) {
  graphe dj = make_graph(3, {{0, 5, 1}, {2, 7, 2}});
  matrice(dj);
  dj.nbSommets = 5;
  dj.Initial.insert(dj.Initial.end(), {4, 1, 0});
  dj.Val.insert(dj.Val.end(), {9, 8, 6});
  dj.Term.insert(dj.Term.end(), {1, 4, 2});
  EXPECT_TRUE(matriceAdj(dj));
  EXPECT_TRUE(matriceVal(dj));
  EXPECT_EQ(printed(dj),
            " Affichage Matrice Adj \n0 | 1 | 1 | \n0 | 0 | 0 | \n0 | 0 | 1 | \n"
            " Affichage Matrice Val \n-1 | 5 | 6 | \n-1 | -1 | -1 | \n-1 | -1 | 7 | \n");
  dj.nbSommets = 2;
  EXPECT_TRUE(matriceVal(dj));
  EXPECT_EQ(printed(dj),
            " Affichage Matrice Adj \n0 | 1 | \n0 | 0 | \n Affichage Matrice Val \n-1 | 5 | \n-1 | -1 | \n");
  // A new matrice releases the 3 x 3 matrices and makes 2 x 2 ones.
  EXPECT_TRUE(matrice(dj));
  EXPECT_EQ(printed(dj),
            " Affichage Matrice Adj \n0 | 0 | \n0 | 0 | \n Affichage Matrice Val \n-1 | -1 | \n-1 | -1 | \n");
  liberer(dj);
}

// The printout of a caller's matrices of exactly nbSommets rows, with no null
// row after them: the rows of `dj`'s, copied into arrays of that size.
std::string printed_as_callers(const graphe& dj) {
  const int32_t n = std::max(dj.nbSommets, 0);
  std::vector<int32_t*> adj(dj.matrixAdj, dj.matrixAdj + n);
  std::vector<int32_t*> val(dj.matrixVal, dj.matrixVal + n);
  return capture_cout([&] {
           printMatriceAdj(adj.data(), dj);
           printMatriceVal(val.data(), dj);
         })
      .text;
}

// Makes and fills the matrices of `ours` with the module, and those of
// `model` with the literal model.
void fill_both(graphe& ours, graphe& model) {
  matrice(ours);
  matriceVal(ours);
  matriceAdj(ours);
  literal::matrice(model);
  literal::matriceVal(model);
  literal::matriceAdj(model);
}

// The module against the literal triple loop on random small graphs; the
// module's prints also print whole a caller's matrix of exactly nbSommets
// rows, with no null row after them.
TEST(Matrice, MatchesTheLiteralModelOnRandomGraphs) {
  std::mt19937_64 rng(1215);
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 3000; ++round) {
    const int32_t n = pick(0, 7);
    std::vector<arc> arcs(static_cast<std::size_t>(pick(0, 20)));
    for (arc& a : arcs) a = {pick(-1, n), pick(-2, 3), pick(-1, n)};
    graphe ours = make_graph(n, pick(-1, 25), arcs);
    graphe model = ours;
    SCOPED_TRACE("round " + std::to_string(round));
    fill_both(ours, model);
    EXPECT_EQ(cells_of(ours.matrixAdj, n), cells_of(model.matrixAdj, n));
    EXPECT_EQ(cells_of(ours.matrixVal, n), cells_of(model.matrixVal, n));
    const std::string model_text = capture_cout([&] {
                                     literal::printMatriceAdj(model.matrixAdj, model);
                                     literal::printMatriceVal(model.matrixVal, model);
                                   }).text;
    EXPECT_EQ(printed(ours), model_text);
    EXPECT_EQ(printed_as_callers(model), model_text);
    liberer(ours);
    liberer(model);
    if (::testing::Test::HasFailure()) return;
  }
}

// A caller may leave the three sequences with different lengths: the module
// and the model both fill from the arcs present in all three, and no more.
TEST(Matrice, FillsFromTheArcsPresentInAllThreeSequences) {
  const struct {
    const char* name;
    std::size_t initial, val, term;  // how many of the three arcs each sequence keeps
  } kShapes[] = {
      {"Term shorter", 3, 3, 1},
      {"Val shorter", 3, 2, 3},
      {"Initial shorter", 0, 3, 3},
      {"all three alike", 3, 3, 3},
  };
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    graphe ours = make_graph(3, {{0, 5, 1}, {1, 6, 2}, {2, 7, 0}});
    ours.Initial.resize(shape.initial);
    ours.Val.resize(shape.val);
    ours.Term.resize(shape.term);
    graphe model = ours;
    fill_both(ours, model);
    const std::size_t present = std::min({shape.initial, shape.val, shape.term});
    rows adj(3, std::vector<int32_t>(3, 0));
    rows val(3, std::vector<int32_t>(3, -1));
    const arc all[] = {{0, 5, 1}, {1, 6, 2}, {2, 7, 0}};
    for (std::size_t k = 0; k < present; ++k) {
      adj[static_cast<std::size_t>(all[k].initial)][static_cast<std::size_t>(all[k].term)] = 1;
      val[static_cast<std::size_t>(all[k].initial)][static_cast<std::size_t>(all[k].term)] = all[k].val;
    }
    EXPECT_EQ(cells_of(ours.matrixAdj, 3), adj);
    EXPECT_EQ(cells_of(ours.matrixVal, 3), val);
    EXPECT_EQ(cells_of(model.matrixAdj, 3), adj);
    EXPECT_EQ(cells_of(model.matrixVal, 3), val);
    liberer(ours);
    liberer(model);
  }
}

}  // namespace
