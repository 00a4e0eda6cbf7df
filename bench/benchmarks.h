// The benchmark families of graphe_bench: their sizes, their names, and the
// functions that register them. Every family is registered at a small size,
// for a quick run that only proves the benchmarks work
// (--benchmark_filter=Small), and at the big size the figures are about.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

struct graph_size {
  const char* label;  // "Small" or "Big", the word to filter on
  int32_t vertices;
  int32_t arcs;
};

inline constexpr graph_size kSmall{"Small", 10'000, 40'000};
inline constexpr graph_size kBig{"Big", 1'000'000, 4'000'000};

// The literal model makes nbSommets passes over every arc and every vertex,
// so it is compared with ours at sizes it can finish in seconds.
inline constexpr graph_size kLiteralSmall{"Small", 2'000, 10'000};
inline constexpr graph_size kLiteralBig{"Big", 20'000, 100'000};

// The matrices have nbSommets^2 cells; the literal fills compare every cell
// with every arc, so they run at a tenth of the vertices and arcs, and their
// time is scaled by n^2 x m to the size of ours.
inline constexpr graph_size kMatrixSmall{"Small", 200, 2'000};
inline constexpr graph_size kMatrixBig{"Big", 2'000, 200'000};
inline constexpr graph_size kMatrixLiteralSmall{"Small", 20, 200};
inline constexpr graph_size kMatrixLiteralBig{"Big", 200, 20'000};

// "Family/variant/Label/detail", for example
// "Read/lecture/Big/n:1000000/m:4000000". The summary pairs the variants of
// one family at one label by the first three parts.
inline std::string bench_name(const char* family, const char* variant, const graph_size& size) {
  return std::string(family) + "/" + variant + "/" + size.label + "/n:" + std::to_string(size.vertices) +
         "/m:" + std::to_string(size.arcs);
}

// Registers `fn(state, size)` under `name`, timed in wall-clock
// milliseconds over a fixed number of iterations, so that a full run takes a
// predictable few minutes and the quick run a few seconds.
template <typename Fn>
void add_benchmark(const std::string& name, Fn fn, const graph_size& size, benchmark::IterationCount iterations) {
  benchmark::RegisterBenchmark(name.c_str(), fn, size)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(iterations);
}

void register_read_benchmarks();      // Read/lecture, Read/plain
void register_memory_benchmarks();    // Memory/first_touch, Memory/second_pass
void register_djikstra_benchmarks();  // Djikstra/ours, VsLiteral/literal, VsLiteral/ours
void register_matrice_benchmarks();   // Fills/ours, Fills/literal, Print/ours, Print/per_cell
void register_boost_benchmarks();     // VsBoost/boost, VsBoost/ours (built where Boost.Graph is found)

// Our djikstra() from vertex 0 on the record of cached_arcs(size), console
// discarded; shared by the Djikstra, VsLiteral and VsBoost families.
void our_djikstra(benchmark::State& state, graph_size size);
