// Reading a description file: lecture() beside verifier(), which reads it
// the same way to judge it, and lectureVerifiee(), which does both at once, and against the reader a person would write
// first, std::ifstream >> std::string and std::atoi with push_back, all on
// the same generated file, which the page cache holds after it is written.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "benchmarks.h"
#include "console_capture.h"
#include "generate.h"
#include "main.h"
#include "rusage.h"

namespace {

// The same token order as lecture(): label, vertex count, "nb_arc", arc
// count, "graphe", then triples up to "FIN".
bool plain_read(graphe& dj, const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string token;
  in >> token;  // the label
  in >> token;
  dj.nbSommets = std::atoi(token.c_str());
  in >> token;  // "nb_arc"
  in >> token;
  dj.nbArcs = std::atoi(token.c_str());
  in >> token;  // "graphe"
  while (in >> token && token != "FIN") {
    dj.Initial.push_back(std::atoi(token.c_str()));
    in >> token;
    dj.Val.push_back(std::atoi(token.c_str()));
    in >> token;
    dj.Term.push_back(std::atoi(token.c_str()));
  }
  return true;
}

bool read_with_lecture(graphe& dj, const std::string& path) { return lecture(dj, path); }

// Whether the check `v` finds the generated file sound: no error, and no
// warning but a second arc from one vertex to another, which a random graph
// of tens of thousands of arcs has among the arcs the check compares.
bool finds_sound(const verification& v) {
  const auto parallel = [](const constat& c) { return c.genre == genreConstat::arcsParalleles; };
  return v.ouvert && v.nbErreurs == 0 && std::all_of(v.constats.begin(), v.constats.end(), parallel) &&
         v.nbAvertissements == v.constats.size() + v.nbOmis[static_cast<std::size_t>(genreConstat::arcsParalleles)];
}

// lectureVerifiee() reads the record as lecture() does and checks the file on
// the way; the generated file is sound.
bool read_and_check(graphe& dj, const std::string& path) { return finds_sound(lectureVerifiee(dj, path)); }

bool holds(const graphe& dj, const graph_size& size, const std::vector<arc>& arcs) {
  if (dj.nbSommets != size.vertices || dj.nbArcs != size.arcs || dj.Initial.size() != arcs.size() ||
      dj.Val.size() != arcs.size() || dj.Term.size() != arcs.size()) {
    return false;
  }
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    if (dj.Initial[k] != arcs[k].initial || dj.Val[k] != arcs[k].val || dj.Term[k] != arcs[k].term) return false;
  }
  return true;
}

// The size of the description file of `size`, written on first use; 0, and
// the benchmark skipped with an error, if it could not be written.
std::uintmax_t description_file_bytes(benchmark::State& state, const graph_size& size) {
  const std::string& path = cached_description_file(size.vertices, size.arcs);
  std::error_code error;
  const std::uintmax_t bytes = path.empty() ? 0 : std::filesystem::file_size(path, error);
  if (path.empty() || error || bytes == 0) {
    state.SkipWithError("the description file could not be written");
    return 0;
  }
  return bytes;
}

// Each iteration reads into a fresh record, as a program run does; checking
// and freeing it are left out of the time. The page_faults counter is per
// iteration: most of them are the record's fresh pages being touched.
template <bool (*Read)(graphe&, const std::string&)>
void read_file(benchmark::State& state, graph_size size) {
  const std::uintmax_t bytes = description_file_bytes(state, size);
  if (bytes == 0) return;
  const std::string& path = cached_description_file(size.vertices, size.arcs);
  const std::vector<arc>& arcs = cached_arcs(size.vertices, size.arcs);
  bool ok = true;
  console_buf console(console_buf::keeps::counts);
  const double faults_before = minor_page_faults();
  {
    const cout_redirect quiet(&console);
    for ([[maybe_unused]] auto _ : state) {
      graphe dj;
      ok = Read(dj, path) && ok;
      benchmark::DoNotOptimize(dj.Initial.data());
      state.PauseTiming();
      ok = ok && holds(dj, size, arcs);
      liberer(dj);
      state.ResumeTiming();
    }
  }
  state.counters["page_faults"] =
      benchmark::Counter(minor_page_faults() - faults_before, benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  if (!ok) state.SkipWithError("the record read does not hold the generated graph");
}

// verifier() on the same file: it reads every token as lecture() does and
// judges it, keeping no arc. The generated file is sound, and the check
// must give the counts lecture() sets.
void check_file(benchmark::State& state, graph_size size) {
  const std::uintmax_t bytes = description_file_bytes(state, size);
  if (bytes == 0) return;
  const std::string& path = cached_description_file(size.vertices, size.arcs);
  verification v;
  for ([[maybe_unused]] auto _ : state) {
    v = verifier(path);
    benchmark::DoNotOptimize(v.nbArcsLus);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  const bool ok = v.ouvert && v.nbSommetsLu && v.nbSommets == size.vertices && v.nbArcsLu && v.nbArcs == size.arcs &&
                  v.nbArcsLus == static_cast<uint64_t>(size.arcs) && finds_sound(v);
  if (!ok) state.SkipWithError("verifier does not find the generated graph sound");
}

}  // namespace

void register_read_benchmarks() {
  add_benchmark(bench_name("Read", "lecture", kSmall), read_file<read_with_lecture>, kSmall, 20);
  add_benchmark(bench_name("Read", "verifier", kSmall), check_file, kSmall, 20);
  add_benchmark(bench_name("Read", "lectureVerifiee", kSmall), read_file<read_and_check>, kSmall, 20);
  add_benchmark(bench_name("Read", "plain", kSmall), read_file<plain_read>, kSmall, 5);
  add_benchmark(bench_name("Read", "lecture", kBig), read_file<read_with_lecture>, kBig, 10);
  add_benchmark(bench_name("Read", "verifier", kBig), check_file, kBig, 10);
  add_benchmark(bench_name("Read", "lectureVerifiee", kBig), read_file<read_and_check>, kBig, 10);
  add_benchmark(bench_name("Read", "plain", kBig), read_file<plain_read>, kBig, 3);
}
