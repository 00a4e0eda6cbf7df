// whole_run: the whole program on one description file, lecture() then
// djikstra(), to time from outside what a user waits for.
//
//   whole_run FILE START             console lines to the real std::cout
//   whole_run --discard FILE START   the same with the console lines discarded
//   whole_run --checked FILE START   lectureVerifiee() in place of lecture(),
//                                    the calls show_graph makes on a big graph
//   whole_run --generate N M FILE    writes the benchmarks' random graph
//   whole_run --generate-gr N M FILE     the same graph as a DIMACS .gr file
//   whole_run --generate-csv N M FILE    the same arcs as a table of roads
//
// With the real std::cout, `whole_run big.txt 0 > out.txt` writes and
// flushes a million lines; the --discard run does the same work without
// them, so the difference between the two is what the flushed lines cost.
// Each run also tells on stderr how long each of the two calls took.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "generate.h"
#include "main.h"
#include "temp_files.h"

namespace {

int usage() {
  std::cerr << "usage: whole_run [--discard] [--checked] FILE START\n"
               "       whole_run --generate|--generate-gr|--generate-csv N M FILE\n";
  return 2;
}

bool to_int32(const char* text, int32_t& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

// Writes the random graph of n vertices and m arcs to `path` in the format
// that `flag` names.
int generate(const std::string& flag, const char* n_text, const char* m_text, const std::string& path) {
  int32_t n = 0;
  int32_t m = 0;
  if (!to_int32(n_text, n) || !to_int32(m_text, m) || n <= 0 || m < 0) return usage();
  const std::vector<arc> arcs = random_arcs(n, m);
  const std::string text = flag == "--generate-gr"    ? dimacs_text(n, arcs)
                           : flag == "--generate-csv" ? road_csv_text(arcs)
                                                      : description_text(n, arcs);
  if (!write_file(path, text)) {
    std::cerr << "whole_run: cannot write " << path << '\n';
    return 1;
  }
  return 0;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--generate" || first == "--generate-gr" || first == "--generate-csv") {
    return argc == 5 ? generate(first, argv[2], argv[3], argv[4]) : usage();
  }
  bool discard = false;
  bool checked = false;
  int at = 1;
  for (; at < argc; ++at) {
    const std::string flag = argv[at];
    if (flag == "--discard") {
      discard = true;
    } else if (flag == "--checked") {
      checked = true;
    } else {
      break;
    }
  }
  int32_t start = 0;
  if (argc != at + 2 || !to_int32(argv[at + 1], start)) return usage();

  console_buf sink(console_buf::keeps::counts);
  std::streambuf* const console = discard ? &sink : std::cout.rdbuf();
  const cout_redirect output(console);

  graphe dj;
  const auto t0 = std::chrono::steady_clock::now();
  const bool read = checked ? lectureVerifiee(dj, argv[at]).ouvert : lecture(dj, argv[at]);
  const double lecture_s = seconds_since(t0);
  const auto t1 = std::chrono::steady_clock::now();
  if (read) djikstra(dj, start);
  const double djikstra_s = seconds_since(t1);
  liberer(dj);

  std::cerr << "whole_run" << (discard ? " --discard" : "") << (checked ? " --checked" : "") << ": "
            << (checked ? "lectureVerifiee " : "lecture ") << lecture_s << " s, djikstra " << djikstra_s << " s\n";
  if (!read) {
    std::cerr << "whole_run: cannot read " << argv[at] << '\n';
    return 1;
  }
  return 0;
}
