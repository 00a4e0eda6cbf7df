// graphe_bench: runs the benchmarks, then prints for each size the table of
// this one run's figures that the README shows, each beside the way it is
// compared with. Exits with 1 if any benchmark failed its check.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "hard_graphs_bench.h"

namespace {

// Runs the registered benchmark families and turns their timings into Markdown comparison tables.
// `main` registers the families, then hands a `recording_reporter` to the library, which calls it
// with finished runs; the reporter files their figures under a "Family/variant/Label" key and
// still prints the usual console report. Once the run is over, `print_table` looks up pairs of
// those keys for one label and formats each pair through the small text helpers and `row`. The
// keys are the only link between the registering code and the tables, so a family or variant
// renamed on one side silently loses its rows.
struct figures {
  double ms = 0;                // wall time per iteration, the median of the repetitions
  double cpu_ms = 0;            // the process's CPU time per iteration, the median of the repetitions
  double bytes_per_second = 0;  // wall-clock rate, where the benchmark set bytes processed
  double page_faults = 0;       // a call, where the benchmark counted them
};

// The median of `values`, which is not empty.
double median(std::vector<double> values) {
  // Sorts its own copy, so the caller's vector keeps the order in which the repetitions arrived.
  // {5, 1, 3} gives 3; {4, 1, 3, 2} sorts to 1, 2, 3, 4, has `half` = 2 and gives (2 + 3) / 2 =
  // 2.5.
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// "Read/lecture/Big/n:1000000/m:4000000/iterations:5/real_time" -> "Read/lecture/Big".
std::string pair_key(const std::string& name) {
  // Stays at npos when the name has fewer than three slashes, and `substr(0, npos)` then returns
  // the whole name. In the example above the slashes found are at 4, 12 and 16, so the first 16
  // characters are kept.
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

  // Keyed by `pair_key`. Two benchmarks that agree in family, variant and label would share one
  // entry and one median, whatever their sizes.
  std::map<std::string, figures> results;
  // Counts failed runs, not failed benchmarks: each repetition that reports an error adds one.
  int failures = 0;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A failed run leaves no figure. If no repetition of a benchmark succeeds, its key is
      // missing from `results` and the rows that need it are not printed.
      if (run.error_occurred) {
        ++failures;
        continue;
      }
      // With several repetitions the library also reports aggregates such as the mean and the
      // standard deviation; taken in here, they would distort the median. The test on `iterations`
      // keeps the division below from dividing by zero.
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      // The accumulated times are totals in seconds over all the iterations of a run: 2 s over 5
      // iterations gives 2 * 1000 / 5 = 400 ms.
      const auto per_iteration = [&run](double seconds) { return seconds * 1e3 / static_cast<double>(run.iterations); };
      // The vectors are members, so the repetitions gather here whether the library reports them
      // in one call or in several.
      std::vector<double>& times = repetitions_[pair_key(run.benchmark_name())];
      times.push_back(per_iteration(run.real_accumulated_time));
      std::vector<double>& cpu_times = cpu_repetitions_[pair_key(run.benchmark_name())];
      cpu_times.push_back(per_iteration(run.cpu_accumulated_time));
      figures f;
      // Recomputed after every repetition and stored over the previous entry, so after the last
      // one `results` holds the median of them all.
      f.ms = median(times);
      f.cpu_ms = median(cpu_times);
      // Counters are those of the latest repetition, not medians. One that the benchmark did not
      // set leaves the field at 0.
      const auto rate = run.counters.find("bytes_per_second");
      if (rate != run.counters.end()) f.bytes_per_second = rate->second.value;
      const auto faults = run.counters.find("page_faults");
      if (faults != run.counters.end()) f.page_faults = faults->second.value;
      results[pair_key(run.benchmark_name())] = f;
    }
    // The base class gets the runs unfiltered, so errors and aggregates still show on the console
    // although they are not recorded above.
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::map<std::string, std::vector<double>> repetitions_;
  std::map<std::string, std::vector<double>> cpu_repetitions_;
};

// The arguments go straight to `snprintf`, so they must match the pattern and be numbers or C
// strings: a `std::string` has to be passed through `c_str()`. Text beyond 255 characters is cut
// off, so long cells are joined with `+` instead.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// 20000 -> "20,000".
std::string grouped(int64_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, and each insertion only shifts digits already grouped, so `at` stays
  // correct. "1000000" has `at` = 7 and becomes "1000,000", then `at` = 4 and it becomes
  // "1,000,000"; at 1 the loop stops. The value must be 0 or more, as a minus sign would count as
  // a digit.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The unit follows the size, to keep the figures short: 1500 gives "1.50 s", 812 gives "812 ms",
// 3.456 gives "3.46 ms" and 0.05 gives "50.0 us".
std::string duration(double ms) {
  if (ms >= 1000) return format("%.2f s", ms / 1e3);
  if (ms >= 10) return format("%.0f ms", ms);
  if (ms >= 0.1) return format("%.2f ms", ms);
  return format("%.1f us", ms * 1e3);
}

// "812 ms, CPU 790 ms": the wall time, then the process's CPU time.
std::string timed(const figures& f) { return duration(f.ms) + ", CPU " + duration(f.cpu_ms); }

// "0.41, CPU 0.40": how many times as long `a` takes as `b`, in wall time
// then in CPU time.
std::string ratios(const figures& a, const figures& b) {
  // Below 1 means `a` is the faster: 410 ms against 1000 ms gives 0.41.
  return format("%.2f, CPU %.2f", a.ms / b.ms, a.cpu_ms / b.cpu_ms);
}

// Units are decimal: 2.5e9 bytes per second is 2500 MB and prints as "2.5 GB/s", 640e6 prints as
// "640 MB/s".
std::string rate(const figures& f) {
  const double mb = f.bytes_per_second / 1e6;
  return mb >= 1000 ? format("%.1f GB/s", mb / 1e3) : format("%.0f MB/s", mb);
}

// How many times as long `slow` takes as `fast`.
std::string times(double slow, double fast) {
  const double ratio = slow / fast;
  return ratio >= 10 ? format("%.0fx", ratio) : format("%.2fx", ratio);
}

std::string sized(const graph_size& size) {
  return grouped(size.vertices) + " vertices, " + grouped(size.arcs) + " arcs";
}

// Writes one Markdown table line. A `|` inside a cell's text would start another column.
void row(const std::string& what, const std::string& ours, const std::string& beside) {
  std::cout << "| " << what << " | " << ours << " | " << beside << " |\n";
}

// The table of the figures of one label, as the README shows it; a row whose
// benchmarks did not run is left out.
void print_table(const std::map<std::string, figures>& results, const std::string& label) {
  // Returns a pointer into `results`, which does not change while the table is printed, or null
  // when the variant was filtered out, not built or failed. Each row tests its pointers before
  // reading them.
  const auto find = [&](const std::string& family, const char* variant) -> const figures* {
    const auto found = results.find(family + "/" + variant + "/" + label);
    return found == results.end() ? nullptr : &found->second;
  };
  // Chooses only the size constants and the wording; the figures themselves are looked up by
  // `label`.
  const bool big = label == "Big";
  std::cout
      << "\nFigures of this run, " << label
      << " sizes (wall time per iteration, then the CPU time of the whole process, every thread; MB = 10^6 bytes):\n\n";
  std::cout << "| what | ours | beside it |\n|---|---|---|\n";

  const figures* lecture = find("Read", "lecture");
  const figures* checked = find("Read", "verifier");
  const figures* plain = find("Read", "plain");
  if (lecture != nullptr && plain != nullptr) {
    // Recovers the file's size from its rate: bytes per second times milliseconds is 1000 times
    // the bytes, so dividing by 1e9 leaves megabytes. At 500e6 bytes per second for 100 ms, that
    // is 5e10 / 1e9 = 50 MB.
    const double mb = lecture->bytes_per_second * lecture->ms / 1e9;
    row(format("`lecture` of the %.0f MB file (%s)", mb, sized(big ? kBig : kSmall).c_str()),
        rate(*lecture) + " (" + timed(*lecture) + ")",
        "`ifstream >> string` + `atoi`: " + rate(*plain) + " (" + times(plain->ms, lecture->ms) + " as long)");
  }
  const figures* both = find("Read", "lectureVerifiee");
  if (lecture != nullptr && checked != nullptr) {
    row("`verifier` of the same file", rate(*checked) + " (" + timed(*checked) + ")",
        "`lecture`: verifier takes " + times(checked->ms, lecture->ms) + " as long");
  }
  if (lecture != nullptr && both != nullptr) {
    row("`lectureVerifiee` of the same file: the record and the check in one pass",
        rate(*both) + " (" + timed(*both) + ")",
        "`lecture`: lectureVerifiee takes " + times(both->ms, lecture->ms) + " as long");
  }
  const figures* djikstra = find("BestPaths", "djikstra");
  const figures* values = find("BestPaths", "meilleursChemins");
  const figures* boost_graph = find("BestPaths", "boost");
  if (djikstra != nullptr && boost_graph != nullptr) {
    row("`djikstra` from vertex 0, output discarded, fresh pages", timed(*djikstra),
        "Boost.Graph CSR graph + `dijkstra_shortest_paths`: " + timed(*boost_graph) +
            " (ours/Boost = " + ratios(*djikstra, *boost_graph) + ")");
  }
  if (djikstra != nullptr && values != nullptr) {
    row("`meilleursChemins` from vertex 0, the values without the printing, fresh pages", timed(*values),
        "`djikstra`: " + timed(*djikstra) + " (meilleursChemins/djikstra = " + ratios(*values, *djikstra) + ")");
  }
  const figures* exact = find("ExactCosts", "ours");
  const figures* boost_bellman_ford = find("ExactCosts", "boost");
  // Only our own figure is required here. The cell beside it is assembled from whichever
  // comparisons ran, and stays empty if neither did.
  if (exact != nullptr) {
    std::string beside;
    if (boost_bellman_ford != nullptr) {
      beside = "Boost.Graph CSR graph + `bellman_ford_shortest_paths`: " + timed(*boost_bellman_ford) +
               " (ours/Boost = " + ratios(*exact, *boost_bellman_ford) + ")";
    }
    if (values != nullptr) {
      // The separator is added only after a Boost part. The explicit `std::string` is needed
      // because two C strings cannot be joined with `+`.
      beside += std::string(beside.empty() ? "" : "; ") +
                "`meilleursChemins` on the values w alone: " + timed(*values) +
                " (exact/meilleursChemins = " + ratios(*exact, *values) + ")";
    }
    row("exact costs (`meilleursCheminsExacts`) from vertex 0, the same arcs, values w + p(u) - p(v) with p of 0 to " +
            grouped(kPotentialSpread) + ": half of them negative, no negative cycle, fresh pages",
        timed(*exact), beside);
  }
  // Boost's variant of this family is registered at the big size alone, so the row can appear only
  // in the "Big" table.
  const figures* exact_reused = find("ExactCostsReused", "ours");
  const figures* boost_reused = find("ExactCostsReused", "boost");
  if (exact_reused != nullptr && boost_reused != nullptr) {
    row("the same exact costs, memory reused between calls, median of 5", timed(*exact_reused),
        "Boost.Graph CSR graph + `bellman_ford_shortest_paths`: " + timed(*boost_reused) +
            " (ours/Boost = " + ratios(*exact_reused, *boost_reused) + ")");
  }
  const figures* exact_floor = find("ExactCosts", "floor");
  const figures* exact_sweep = find("ExactCosts", "sweep");
  if (exact != nullptr && exact_floor != nullptr && exact_sweep != nullptr && boost_bellman_ford != nullptr) {
    row("what offering each arc once costs on the same arcs, fresh pages: the arcs grouped, the result, one offer of "
        "each arc, in random vertex order (as Dijkstra's passes) / in vertex order (one round)",
        timed(*exact_floor) + " / " + timed(*exact_sweep),
        "half of Boost's Bellman-Ford: " + duration(boost_bellman_ford->ms / 2) +
            format(" (exact costs/one round = %.2f)", exact->ms / exact_sweep->ms));
  }
  // Only for families whose benchmarks set the `page_faults` counter; others would show 0. The
  // count is an average per iteration, hence a double printed without decimals.
  const auto faulted = [](const figures& f) { return timed(f) + format(" (%.0f page faults)", f.page_faults); };
  // `mode` is both the family name to look up and, by its first letter, the choice of wording. A
  // mode that did not run is skipped without hiding the other.
  for (const char* mode : {"Fresh", "Reused"}) {
    const figures* ours = find(mode, "djikstra");
    const figures* theirs = find(mode, "boost");
    if (ours == nullptr || theirs == nullptr) continue;
    row(std::string("`djikstra` from vertex 0, output discarded, ") +
            (mode[0] == 'F' ? "each call on fresh pages (as a program's single call)" : "memory reused between calls") +
            ", median of 5",
        faulted(*ours),
        "Boost.Graph CSR graph + `dijkstra_shortest_paths`: " + faulted(*theirs) +
            " (ours/Boost = " + ratios(*ours, *theirs) + ")");
  }
  const figures* passes = find("Floor", "passes");
  const figures* sort = find("Floor", "sort");
  const figures* expand = find("Floor", "expand");
  // The floor is the sum of two separate benchmarks' wall times: a sort of 40 ms and an expansion
  // of 60 ms make 100 ms, so passes of 150 ms give 1.50.
  if (passes != nullptr && sort != nullptr && expand != nullptr) {
    row("the passes alone (grouping and Dijkstra's passes, no printing, memory reused), median of 5", timed(*passes),
        "the floor on the same graph: a counting sort of the arcs by initial vertex " + timed(*sort) +
            " + one expansion in random vertex order " + timed(*expand) + " = " + duration(sort->ms + expand->ms) +
            format(" (passes/floor = %.2f)", passes->ms / (sort->ms + expand->ms)));
  }
  // Both names start with "Grid", so the letter at index 4, 'F' or 'R', tells the modes apart.
  for (const char* mode : {"GridFresh", "GridReused"}) {
    const figures* ours = find(mode, "djikstra");
    const figures* theirs = find(mode, "boost");
    if (ours == nullptr || theirs == nullptr) continue;
    // The side of the square grid is the root of its vertex count, rounded to the nearest integer
    // so that a root falling just under a whole number is not cut down: 250,000 vertices would
    // give 500.
    const graph_size& grid = big ? kGridBig : kGridSmall;
    row("`djikstra` on a " + grouped(std::lround(std::sqrt(grid.vertices))) + " x " +
            grouped(std::lround(std::sqrt(grid.vertices))) + " grid of roads (" + grouped(grid.arcs) +
            " arcs, both ways, values 1 to 1000), " + (mode[4] == 'F' ? "fresh pages" : "memory reused") +
            ", median of 5",
        faulted(*ours), "Boost.Graph: " + faulted(*theirs) + " (ours/Boost = " + ratios(*ours, *theirs) + ")");
  }
  const figures* negative_grid = find("NegativeGrid", "ours");
  const figures* negative_grid_boost = find("NegativeGrid", "boost");
  if (negative_grid != nullptr && negative_grid_boost != nullptr) {
    row("exact costs on that grid, values w + p(u) - p(v) with p of 0 to " + grouped(kPotentialSpread) +
            ", no negative cycle, median of 5",
        timed(*negative_grid),
        "Boost.Graph CSR graph + `bellman_ford_shortest_paths`: " + timed(*negative_grid_boost) +
            " (ours/Boost = " + ratios(*negative_grid, *negative_grid_boost) + ")");
  }
  const figures* chain = find("ChainHubs", "exact");
  const figures* chain_plain = find("ChainHubs", "meilleursChemins");
  if (chain != nullptr && chain_plain != nullptr) {
    // Vertex and arc counts come from the size constants, but the chain length and the number of
    // hubs in the text are written out by hand, as in the `chain_row` calls below. They must be
    // changed along with the graphs.
    const graph_size& size = big ? kChainBig : kChainSmall;
    row("exact costs on a chain of " + std::string(big ? "20,000" : "2,000") +
            " arcs of value -1 numbered at random, feeding a gate and " + (big ? "361" : "36") + " hubs (" +
            sized(size) + "), median of 5",
        timed(*chain),
        "`meilleursChemins` on the same arcs: " + timed(*chain_plain) +
            " (exact/meilleursChemins = " + ratios(*chain, *chain_plain) + ")");
  }
  // Shared by the chain families, which use the same variant names. The exact costs and
  // `meilleursChemins` are both required; the "positive" variant only extends the last cell where
  // it ran.
  const auto chain_row = [&](const char* family, const std::string& what, const graph_size& size) {
    const figures* exact_costs = find(family, "exact");
    const figures* dijkstra_passes = find(family, "meilleursChemins");
    if (exact_costs == nullptr || dijkstra_passes == nullptr) return;
    std::string beside = "`meilleursChemins` on the same arcs: " + timed(*dijkstra_passes) +
                         " (exact/meilleursChemins = " + ratios(*exact_costs, *dijkstra_passes) + ")";
    const figures* positive = find(family, "positive");
    if (positive != nullptr) {
      beside += "; `meilleursChemins` with the values positive: " + timed(*positive) +
                " (exact/positive = " + ratios(*exact_costs, *positive) + ")";
    }
    row("exact costs on " + what + " (" + sized(size) + "), median of 5", timed(*exact_costs), beside);
  };
  chain_row("ChainFeed",
            "the same chain with every chain vertex feeding the gate (" + std::string(big ? "20,000" : "2,000") +
                " arcs of -1)",
            big ? kFeedBig : kFeedSmall);
  chain_row("ChainLeaves",
            "a chain of " + std::string(big ? "30,000" : "3,000") +
                " arcs of -1 against the vertex order, each vertex feeding a gate of as many leaves",
            big ? kLeavesBig : kLeavesSmall);
  chain_row("ChainTrap",
            "a chain of " + std::string(big ? "200,000" : "20,000") + " arcs of -2 numbered at random feeding " +
                (big ? "600 hubs of 600" : "60 hubs of 60") +
                " sinks, and a trap lowering its head by 1,000,000 once the rest is settled",
            big ? kTrapBig : kTrapSmall);
  const figures* literal = find("VsLiteral", "literal");
  const figures* ours_literal = find("VsLiteral", "ours");
  if (literal != nullptr && ours_literal != nullptr) {
    row("`djikstra` at " + sized(big ? kLiteralBig : kLiteralSmall) + ", values 0 to 1000 (radix heap)",
        timed(*ours_literal),
        "the literal step-by-step passes: " + timed(*literal) + " (" + times(literal->ms, ours_literal->ms) +
            " as long)");
  }
  const figures* negative = find("Negative", "literal");
  const figures* ours_negative = find("Negative", "ours");
  if (negative != nullptr && ours_negative != nullptr) {
    const graph_size& size = big ? kNegativeBig : kNegativeSmall;
    // "The same graph size" refers to the row before, so the `kNegative` sizes must keep the
    // vertices and arcs of the `kLiteral` ones. `lowest_value` is -50 at both labels.
    row(format("the same graph size, values %d to 1000 (4-ary heap)", size.lowest_value), timed(*ours_negative),
        "the literal passes: " + timed(*negative) + " (" + times(negative->ms, ours_negative->ms) + " as long)");
  }
  const figures* fills = find("Fills", "ours");
  const figures* literal_fills = find("Fills", "literal");
  if (fills != nullptr && literal_fills != nullptr) {
    // At the big size, 200 vertices make 40,000 cells, and comparing each with 20,000 arcs takes
    // 800 million steps per matrix.
    row("matrix fills at " + sized(big ? kFillsBig : kFillsSmall), timed(*fills),
        "the triple loop over cells and arcs: " + timed(*literal_fills) + " (" + times(literal_fills->ms, fills->ms) +
            " as long)");
  }
  const figures* print = find("Print", "ours");
  const figures* per_cell = find("Print", "per_cell");
  if (print != nullptr && per_cell != nullptr) {
    const graph_size& size = big ? kPrintBig : kPrintSmall;
    row("printing a " + grouped(size.vertices) + " x " + grouped(size.vertices) + " matrix, output discarded",
        rate(*print),
        "a stream insertion per cell: " + rate(*per_cell) + " (" + times(per_cell->ms, print->ms) + " as long)");
  }
  const figures* fresh = find("Memory", "first_touch");
  const figures* again = find("Memory", "second_pass");
  // The cost of fresh pages is estimated by subtraction: 30 ms for a first write and 10 ms for a
  // second leave 20 ms. `lecture` is needed too, since the sentence sets that share against its
  // time.
  if (fresh != nullptr && again != nullptr && lecture != nullptr) {
    std::cout << "\nOf lecture's " << duration(lecture->ms) << ", about " << duration(fresh->ms - again->ms)
              << " is the kernel handing out the fresh pages of the arcs (writing fresh memory " << duration(fresh->ms)
              << ", writing it again " << duration(again->ms) << "), which verifier, keeping no arc, does not pay.\n";
  }
#ifndef GRAPHE_BENCH_WITH_BOOST
  std::cout << "\nBoost.Graph: not measured, its headers were not found when configuring.\n";
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // Removes the library's own flags from `argv`, so it must come before the check for unrecognized
  // arguments, which ends the program before anything is measured.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Registering measures nothing yet, but it sets the order in which the families run.
  register_read_benchmarks();
  register_memory_benchmarks();
  // Each family of ours beside Boost's, run one after the other: load that
  // changes over the run then weighs on both alike.
  register_best_path_benchmarks();
#ifdef GRAPHE_BENCH_WITH_BOOST
  register_boost_best_path_benchmarks();
#endif
  register_exact_cost_benchmarks();
#ifdef GRAPHE_BENCH_WITH_BOOST
  register_boost_exact_cost_benchmarks();
#endif
  register_hard_graph_benchmarks();
#ifdef GRAPHE_BENCH_WITH_BOOST
  register_boost_hard_graph_benchmarks();
#endif
  register_matrice_benchmarks();
  recording_reporter reporter;
  // Passing a reporter replaces the library's default console output, which is why
  // `recording_reporter` derives from `ConsoleReporter`. The call returns after the last
  // benchmark, so `results` is complete for the tables.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const std::string label : {"Small", "Big"}) {
    // Looks for a key ending in the label, so a run filtered to one size prints no empty table for
    // the other. The length test comes first because the unsigned subtraction would wrap on a
    // shorter key.
    const bool ran = std::any_of(reporter.results.begin(), reporter.results.end(), [&](const auto& result) {
      const std::string& key = result.first;
      return key.size() > label.size() && key.compare(key.size() - label.size(), label.size(), label) == 0;
    });
    if (ran) print_table(reporter.results, label);
  }
  benchmark::Shutdown();
  // Reduced to 0 or 1 because a process's exit status may keep only its low 8 bits, where 256
  // failures would read as 0. A filter that matches no benchmark also ends in 0.
  return reporter.failures == 0 ? 0 : 1;
}
