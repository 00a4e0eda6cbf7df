#include <gtest/gtest.h>

#include "main.h"
#include "support.h"

namespace {

void expect_new(const graphe& dj) {
  expect_same_record(dj, graphe{});
  EXPECT_EQ(dj.distance, nullptr);
  EXPECT_EQ(dj.matrixAdj, nullptr);
  EXPECT_EQ(dj.matrixVal, nullptr);
  EXPECT_EQ(dj.CC, nullptr);
}

// The sanitizer build checks that nothing is left allocated.
TEST(Liberer, ReleasesEverythingAndLeavesANewRecord) {
  graphe dj;
  capture_cout([&] {
    lecture(dj, fixture("three_vertices.txt"));
    matrice(dj);
    matriceAdj(dj);
    djikstra(dj, 0);
  });
  liberer(dj);
  expect_new(dj);
  liberer(dj);  // a second time is harmless
  expect_new(dj);
}

TEST(Liberer, IsHarmlessOnANewRecord) {
  graphe dj;
  liberer(dj);
  expect_new(dj);
}

// A record released can be read into again, as if new.
TEST(Liberer, LeavesARecordThatCanBeUsedAgain) {
  graphe dj;
  const captured_output out = capture_cout([&] {
    lecture(dj, fixture("three_vertices.txt"));
    matrice(dj);
    liberer(dj);
    lecture(dj, fixture("three_vertices.txt"));
    matrice(dj);
    matriceAdj(dj);
    printMatriceAdj(dj.matrixAdj, dj);
  });
  EXPECT_EQ(dj.Initial, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(out.text,
            " Nombre de sommet : 3\n Nombre de sommet : 3\n Affichage Matrice Adj \n0 | 1 | 0 | \n0 | 0 | 1 | \n0 | 0 "
            "| 0 | \n");
  liberer(dj);
}

}  // namespace
