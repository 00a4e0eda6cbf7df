// page_write: the time show_graph takes to write the page of --html
// (html_page(), without a drawing, whose Graphviz layout is timed apart) of
// the benchmarks' random graph, from vertex 0, with the passes and the exact
// costs the page shows:
//
//   page_write [N M]   N vertices and M arcs, 2000 and 8000 by default
//
// Prints the least and the median of 15 calls, and the page's size. The
// model of the run is made before timing.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generate.h"
#include "main.h"
#include "model/run_model.h"
#include "page/html_page.h"
#include "plan/limits.h"
#include "records.h"

int main(int argc, char** argv) {
  if (argc != 1 && argc != 3) {
    std::fprintf(stderr, "usage: page_write [N M]\n");
    return 2;
  }
  const int32_t n = argc == 3 ? std::atoi(argv[1]) : 2000;
  const int32_t m = argc == 3 ? std::atoi(argv[2]) : 8000;
  if (n <= 0 || m < 0) {
    std::fprintf(stderr, "page_write: N must be positive and M not negative\n");
    return 2;
  }
  const graphe dj = make_graph(n, random_arcs(n, m));
  run_model model = make_run_model(dj, 0, {true, true});
  model.graph = &dj;
  model.source = "aleatoire.txt";
  page_drawing none;
  none.absent = "dessin refusé";
  // As the plan lays out a page: the classroom's table up to its size.
  const page_layout layout = n <= kMaxTableVertices ? page_layout::table : page_layout::list;

  constexpr int kCalls = 15;
  std::vector<double> ms;
  std::size_t size = 0;
  for (int i = 0; i < kCalls; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    const std::string page = html_page(model, none, page_kind::demonstration, layout);
    const auto end = std::chrono::steady_clock::now();
    size = page.size();
    ms.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("html_page of %d vertices and %d arcs: least %.1f ms, median %.1f ms of %d calls; %zu bytes\n", n, m,
              ms.front(), ms[ms.size() / 2], kCalls, size);
  return 0;
}
