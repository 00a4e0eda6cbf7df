// The benchmark families of graphe_bench: their sizes, their names, and the
// functions that register them. Every family is registered at a small size,
// for a quick run that only proves the benchmarks work
// (--benchmark_filter=Small), and at the big size the figures are about.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

struct graph_size {
  const char* label;  // "Small" or "Big", the word to filter on
  int32_t vertices;
  int32_t arcs;
  int32_t lowest_value = 0;  // values are uniform over lowest_value to 1000
};

inline constexpr graph_size kSmall{"Small", 10'000, 40'000};
inline constexpr graph_size kBig{"Big", 1'000'000, 4'000'000};

// The literal model makes a pass over every arc and every vertex for each
// vertex it settles, up to nbSommets passes, so it is compared with ours at
// sizes it can finish in seconds: with values of 0 or more, and with some
// negative values, where djikstra() takes its 4-ary heap rather than its radix
// heap.
inline constexpr graph_size kLiteralSmall{"Small", 2'000, 10'000};
inline constexpr graph_size kLiteralBig{"Big", 20'000, 100'000};
inline constexpr graph_size kNegativeSmall{"Small", 2'000, 10'000, -50};
inline constexpr graph_size kNegativeBig{"Big", 20'000, 100'000, -50};

// The matrices have nbSommets^2 cells. The literal fills compare every cell
// with every arc, so the fills are compared at sizes they finish in seconds;
// the print, linear in the cells, at the program's largest matrix.
inline constexpr graph_size kFillsSmall{"Small", 20, 200};
inline constexpr graph_size kFillsBig{"Big", 200, 20'000};
inline constexpr graph_size kPrintSmall{"Small", 200, 2'000};
inline constexpr graph_size kPrintBig{"Big", 2'000, 200'000};

// The exact best costs are measured on the arcs of kSmall and kBig with each
// value w turned into w + p(initial) - p(terminal), p uniform over 0 to this
// spread: half the values negative, all within 32 bits.
inline constexpr int32_t kPotentialSpread = 1'000'000;

// "Family/variant/Label/detail", for example
// "Read/lecture/Big/n:1000000/m:4000000". The summary pairs the variants of
// one family at one label by the first three parts.
inline std::string bench_name(const char* family, const char* variant, const graph_size& size) {
  return std::string(family) + "/" + variant + "/" + size.label + "/n:" + std::to_string(size.vertices) +
         "/m:" + std::to_string(size.arcs);
}

// Registers `fn(state, size)` under `name`, timed in wall-clock
// milliseconds over a fixed number of iterations, so that a full run takes a
// predictable few minutes and the quick run a few seconds; repeated
// `repetitions` times, the summary taking the median. The CPU time beside it
// is the whole process's, every thread's user and system time: it would
// exceed the wall time if the code measured ran on several threads.
template <typename Fn>
void add_benchmark(const std::string& name, Fn fn, const graph_size& size, benchmark::IterationCount iterations,
                   int repetitions = 1) {
  benchmark::RegisterBenchmark(name.c_str(), fn, size)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MeasureProcessCPUTime()
      ->Iterations(iterations)
      ->Repetitions(repetitions);
}

// One variant of a family: its name, its function, its iterations.
struct variant {
  const char* name;
  void (*fn)(benchmark::State&, graph_size);
  benchmark::IterationCount iterations;
};

// Registers the variants of `family` side by side at each of `sizes`.
inline void add_side_by_side(const char* family, std::initializer_list<graph_size> sizes,
                             std::initializer_list<variant> variants) {
  for (const graph_size& size : sizes) {
    for (const variant& v : variants) add_benchmark(bench_name(family, v.name, size), v.fn, size, v.iterations);
  }
}

void register_read_benchmarks();        // Read/lecture, Read/verifier, Read/plain
void register_memory_benchmarks();      // Memory/first_touch, Memory/second_pass
void register_best_path_benchmarks();   // BestPaths/djikstra, BestPaths/meilleursChemins, VsLiteral, Negative
void register_matrice_benchmarks();     // Fills/ours, Fills/literal, Print/ours, Print/per_cell
void register_exact_cost_benchmarks();  // ExactCosts/ours, /floor, /sweep; ExactCostsReused/ours
void register_hard_graph_benchmarks();  // Fresh, Reused, Floor, GridFresh, GridReused, ChainHubs, NegativeGrid
// Boost.Graph beside the families above, built where it is found: each
// registered right after ours, so that both run close in time, under the
// same load.
void register_boost_best_path_benchmarks();   // BestPaths/boost
void register_boost_exact_cost_benchmarks();  // ExactCosts/boost, ExactCostsReused/boost
void register_boost_hard_graph_benchmarks();  // Fresh, Reused, GridFresh, GridReused, NegativeGrid /boost
