// graphe_bench: runs the benchmarks, then prints the comparisons between the
// variants of each family, computed from the figures of this one run. Exits
// with 1 if any benchmark failed its check.

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "benchmarks.h"

namespace {

struct figures {
  double ms = 0;                // wall time per iteration
  double bytes_per_second = 0;  // wall-clock rate, where the benchmark set bytes processed
};

// "Read/lecture/Big/n:1000000/m:4000000/iterations:5/real_time" -> "Read/lecture/Big".
std::string pair_key(const std::string& name) {
  std::size_t end = std::string::npos;
  std::size_t from = 0;
  for (int part = 0; part < 3; ++part) {
    end = name.find('/', from);
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return name.substr(0, end);
}

// The console report, keeping the figures of every run for the comparisons.
class recording_reporter : public benchmark::ConsoleReporter {
 public:
  recording_reporter() : ConsoleReporter(OO_None) {}

  std::map<std::string, figures> results;
  int failures = 0;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        ++failures;
        continue;
      }
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      figures f;
      f.ms = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
      const auto rate = run.counters.find("bytes_per_second");
      if (rate != run.counters.end()) f.bytes_per_second = rate->second.value;
      results[pair_key(run.benchmark_name())] = f;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

template <typename... Args>
void say(const char* format, Args... args) {
  char line[512];
  std::snprintf(line, sizeof line, format, args...);
  std::cout << "  " << line << '\n';
}

void print_comparisons(const std::map<std::string, figures>& results) {
  const auto find = [&](const std::string& key) -> const figures* {
    const auto found = results.find(key);
    return found == results.end() ? nullptr : &found->second;
  };
  std::cout << "\nComparisons from this run (wall time per iteration, MB = 10^6 bytes):\n";
  for (const std::string label : {"Small", "Big"}) {
    const figures* lecture = find("Read/lecture/" + label);
    const figures* plain = find("Read/plain/" + label);
    if (lecture != nullptr && plain != nullptr) {
      say("Read %s: lecture %.1f MB/s (%.1f ms), plain reader %.1f MB/s (%.1f ms): lecture is %.1fx as fast",
          label.c_str(), lecture->bytes_per_second / 1e6, lecture->ms, plain->bytes_per_second / 1e6, plain->ms,
          plain->ms / lecture->ms);
    }
    const figures* fresh = find("Memory/first_touch/" + label);
    const figures* again = find("Memory/second_pass/" + label);
    if (fresh != nullptr && again != nullptr) {
      const double faulting = fresh->ms - again->ms;
      say("Memory %s: writing fresh memory %.2f ms, writing it again %.2f ms: first touch adds %.2f ms", label.c_str(),
          fresh->ms, again->ms, faulting);
      if (lecture != nullptr) {
        say("Memory %s: that is %.0f%% of lecture's %.1f ms on the file whose arcs fill that memory", label.c_str(),
            100.0 * faulting / lecture->ms, lecture->ms);
      }
    }
    const figures* literal = find("VsLiteral/literal/" + label);
    const figures* ours_literal = find("VsLiteral/ours/" + label);
    if (literal != nullptr && ours_literal != nullptr) {
      say("VsLiteral %s: literal model %.1f ms, ours %.3f ms: literal/ours = %.0f", label.c_str(), literal->ms,
          ours_literal->ms, literal->ms / ours_literal->ms);
    }
    const figures* fills = find("Fills/ours/" + label);
    const figures* literal_fills = find("Fills/literal/" + label);
    if (fills != nullptr && literal_fills != nullptr) {
      const graph_size& ours_size = label == "Big" ? kMatrixBig : kMatrixSmall;
      const graph_size& literal_size = label == "Big" ? kMatrixLiteralBig : kMatrixLiteralSmall;
      const double scale = [&] {
        const double n = static_cast<double>(ours_size.vertices) / literal_size.vertices;
        return n * n * (static_cast<double>(ours_size.arcs) / literal_size.arcs);
      }();
      const double extrapolated = literal_fills->ms * scale;
      say("Fills %s: ours %.2f ms at %d vertices and %d arcs; literal %.1f ms at %d and %d, so about %.0f s at ours "
          "(x%.0f): literal/ours = %.0f",
          label.c_str(), fills->ms, ours_size.vertices, ours_size.arcs, literal_fills->ms, literal_size.vertices,
          literal_size.arcs, extrapolated / 1e3, scale, extrapolated / fills->ms);
    }
    const figures* print = find("Print/ours/" + label);
    const figures* per_cell = find("Print/per_cell/" + label);
    if (print != nullptr && per_cell != nullptr) {
      say("Print %s: ours %.1f MB/s (%.1f ms), a stream insertion per cell %.1f MB/s (%.1f ms): ours is %.1fx as fast",
          label.c_str(), print->bytes_per_second / 1e6, print->ms, per_cell->bytes_per_second / 1e6, per_cell->ms,
          per_cell->ms / print->ms);
    }
    const figures* boost_graph = find("VsBoost/boost/" + label);
    const figures* ours_boost = find("VsBoost/ours/" + label);
    if (boost_graph != nullptr && ours_boost != nullptr) {
      say("VsBoost %s: ours %.1f ms, Boost.Graph %.1f ms: ours/Boost = %.2f", label.c_str(), ours_boost->ms,
          boost_graph->ms, ours_boost->ms / boost_graph->ms);
    }
  }
#ifndef GRAPHE_BENCH_WITH_BOOST
  std::cout << "  VsBoost: not built, the Boost.Graph headers were not found when configuring\n";
#endif
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  register_read_benchmarks();
  register_memory_benchmarks();
  register_djikstra_benchmarks();
  register_matrice_benchmarks();
#ifdef GRAPHE_BENCH_WITH_BOOST
  register_boost_benchmarks();
#endif
  recording_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!reporter.results.empty()) print_comparisons(reporter.results);
  benchmark::Shutdown();
  return reporter.failures == 0 ? 0 : 1;
}
