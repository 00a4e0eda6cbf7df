// What writing the memory of lecture()'s three arc sequences costs when it is
// freshly allocated, each page faulted in by the kernel on first touch,
// against writing the same memory a second time. The difference is the part
// of a reading figure that is page faulting rather than parsing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "benchmarks.h"
#include "rusage.h"

namespace {

void touch_all(std::vector<int32_t>& a, std::vector<int32_t>& b, std::vector<int32_t>& c) {
  benchmark::DoNotOptimize(a.data());
  benchmark::DoNotOptimize(b.data());
  benchmark::DoNotOptimize(c.data());
  benchmark::ClobberMemory();
}

void count_faults(benchmark::State& state, double faults_before) {
  state.counters["page_faults"] =
      benchmark::Counter(minor_page_faults() - faults_before, benchmark::Counter::kAvgIterations);
}

// Three sequences of `arcs` values each, resized and filled in one pass.
// Freeing sequences this large (outside the time) gives their pages back to
// the system, so the next iteration gets fresh ones again; page_faults shows
// whether it did (at the small size the allocator keeps them, and it is 0).
void first_touch(benchmark::State& state, graph_size size) {
  const auto m = static_cast<std::size_t>(size.arcs);
  std::vector<int32_t> a, b, c;
  bool ok = true;
  const double faults_before = minor_page_faults();
  for ([[maybe_unused]] auto _ : state) {
    a.resize(m, 1);
    b.resize(m, 2);
    c.resize(m, 3);
    touch_all(a, b, c);
    state.PauseTiming();
    ok = ok && a[m / 2] == 1 && b[m / 2] == 2 && c[m / 2] == 3;
    std::vector<int32_t>().swap(a);
    std::vector<int32_t>().swap(b);
    std::vector<int32_t>().swap(c);
    state.ResumeTiming();
  }
  count_faults(state, faults_before);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(3 * m * sizeof(int32_t)));
  if (!ok) state.SkipWithError("the sequences do not hold what was written");
}

// The same three sequences, allocated and written once before the loop, then
// written again at every iteration.
void second_pass(benchmark::State& state, graph_size size) {
  const auto m = static_cast<std::size_t>(size.arcs);
  std::vector<int32_t> a(m, 1), b(m, 2), c(m, 3);
  int32_t value = 0;
  const double faults_before = minor_page_faults();
  for ([[maybe_unused]] auto _ : state) {
    ++value;
    std::fill(a.begin(), a.end(), value);
    std::fill(b.begin(), b.end(), value);
    std::fill(c.begin(), c.end(), value);
    touch_all(a, b, c);
  }
  count_faults(state, faults_before);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(3 * m * sizeof(int32_t)));
  if (a[m / 2] != value || b[m / 2] != value || c[m / 2] != value) {
    state.SkipWithError("the sequences do not hold what was written");
  }
}

}  // namespace

void register_memory_benchmarks() {
  add_benchmark(bench_name("Memory", "first_touch", kSmall), first_touch, kSmall, 50);
  add_benchmark(bench_name("Memory", "second_pass", kSmall), second_pass, kSmall, 50);
  add_benchmark(bench_name("Memory", "first_touch", kBig), first_touch, kBig, 30);
  add_benchmark(bench_name("Memory", "second_pass", kBig), second_pass, kBig, 30);
}
