// Work on several threads: each object filled once and none beyond, and both
// halves of side_by_side() run, with their exceptions, whether a thread is
// used or not.
#include "parallel_work.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

TEST(ParallelFill, SetsEachObjectAndNoneBeyond) {
  constexpr std::size_t kPerThread = graphe_internal::kBytesPerThread / sizeof(uint32_t);
  // Around the sizes where another thread takes a part, and one that four
  // threads split unevenly.
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{7}, kPerThread - 1, kPerThread,
                                  kPerThread + 1, 3 * kPerThread + 5}) {
    SCOPED_TRACE(count);
    std::vector<uint32_t> objects(count + 2, 1);
    graphe_internal::parallel_fill(objects.data() + 1, count, uint32_t{7});
    EXPECT_EQ(objects.front(), 1U);
    EXPECT_EQ(objects.back(), 1U);
    std::size_t seven = 0;
    for (const uint32_t v : objects) seven += v == 7 ? 1 : 0;
    EXPECT_EQ(seven, count);
  }
}

TEST(SideBySide, RunsBothAndLetsEitherExceptionThrough) {
  for (const bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "on two threads" : "on one");
    bool here = false;
    bool beside = false;
    graphe_internal::side_by_side(
        apart, [&here] { here = true; }, [&beside] { beside = true; });
    EXPECT_TRUE(here && beside);

    beside = false;
    EXPECT_THROW(graphe_internal::side_by_side(
                     apart, [] { throw std::runtime_error("here"); }, [&beside] { beside = true; }),
                 std::runtime_error);
    // Thrown here on two threads, the exception comes out once the other
    // half has ended; on one, the other half does not start.
    EXPECT_EQ(beside, apart);

    here = false;
    EXPECT_THROW(graphe_internal::side_by_side(
                     apart, [&here] { here = true; }, [] { throw std::length_error("beside"); }),
                 std::length_error);
    EXPECT_TRUE(here);
  }
}

}  // namespace
