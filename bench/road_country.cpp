// road_country: a road graph of a country's size, read and searched by the
// module beside Boost.Graph in one run.
//
//   road_country FOLDER [WIDTH HEIGHT]
//
// The graph is a grid of WIDTH x HEIGHT towns (4900 x 4900 by default, about
// 24 million, the size of the 9th DIMACS challenge's USA graph), each moved
// at random within its cell, and roads between neighbours of the grid, each
// way, 39 % of them missing at random (about 58 million arcs), each of a
// length in metres of the straight distance between its towns plus up to
// 30 %, as a road winds. Written once into FOLDER as a description file
// (road_WxH.txt) and as a DIMACS graph with its places (road_WxH.gr and
// .co, in millionths of a degree), kept there for the next runs.
//
// Then, in one process, each figure beside Boost's for the same arcs:
// lectureVerifiee() of the description file; djikstraSur() from vertex 0, its
// lines discarded; the peak memory so far; meilleurCheminVers() between
// random towns, led by the bounds of the places as show_graph --vers leads it,
// beside meilleursChemins() from the same start; then Boost.Graph: the .gr
// read into an arc list by a plain reader, its compressed sparse row graph,
// dijkstra_shortest_paths from 0, whose costs must be ours. Prints one line a
// figure, wall and CPU time; exits 1 if the costs differ.

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "main.h"
#include "model/target_bounds.h"
#include "rusage.h"

namespace {

// A town's place: longitude and latitude in millionths of a degree.
struct town {
  int32_t x;
  int32_t y;
};

// About 111 km a degree of latitude; a cell of the grid is 0.01 degree on a
// side, about a kilometre, from 25 degrees north, 125 west.
constexpr double kMetresPerDegree = 111'195.0;
constexpr int32_t kCell = 10'000;  // millionths of a degree
constexpr int32_t kWest = -125'000'000;
constexpr int32_t kSouth = 25'000'000;

struct road_graph {
  int32_t n = 0;
  std::vector<town> towns;
  std::vector<int32_t> from, to, length;
};

double metres(town a, town b) {
  const double lat = (a.y + b.y) / 2.0 / 1e6 * 3.14159265358979323846 / 180;
  const double dx = (a.x - b.x) / 1e6 * std::cos(lat);
  const double dy = (a.y - b.y) / 1e6;
  return std::hypot(dx, dy) * kMetresPerDegree;
}

road_graph make_roads(int32_t width, int32_t height) {
  road_graph g;
  g.n = width * height;
  std::mt19937_64 rng(24);
  std::uniform_int_distribution<int32_t> jitter(-kCell / 3, kCell / 3);
  std::uniform_real_distribution<double> unit(0, 1);
  g.towns.resize(static_cast<std::size_t>(g.n));
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c) {
      g.towns[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
          town{kWest + c * kCell + jitter(rng), kSouth + r * kCell + jitter(rng)};
    }
  }
  const auto road = [&](int32_t u, int32_t v) {
    if (unit(rng) < 0.39) return;
    const double straight = metres(g.towns[static_cast<std::size_t>(u)], g.towns[static_cast<std::size_t>(v)]);
    const auto each = [&](int32_t a, int32_t b) {
      g.from.push_back(a);
      g.to.push_back(b);
      g.length.push_back(static_cast<int32_t>(std::lround(straight * (1 + 0.3 * unit(rng)))));
    };
    each(u, v);
    each(v, u);
  };
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c) {
      const int32_t v = r * width + c;
      if (c + 1 < width) road(v, v + 1);
      if (r + 1 < height) road(v, v + width);
    }
  }
  return g;
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

// Writes the three files, each to a temporary name renamed once whole.
bool write_files(const road_graph& g, const std::string& base) {
  const auto write = [](const std::string& path, auto body) {
    const std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (f == nullptr) return false;
    std::vector<char> buffer(1 << 20);
    std::setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    body(f);
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    return ok && std::rename(part.c_str(), path.c_str()) == 0;
  };
  const std::size_t m = g.from.size();
  return write(base + ".txt",
               [&](std::FILE* f) {
                 std::fprintf(f, "road %d\nnb_arc %zu\ngraphe\n", g.n, m);
                 for (std::size_t k = 0; k < m; ++k) std::fprintf(f, "%d %d %d\n", g.from[k], g.length[k], g.to[k]);
                 std::fprintf(f, "FIN\n");
               }) &&
         write(base + ".gr",
               [&](std::FILE* f) {
                 std::fprintf(f, "c a perturbed grid of roads\np sp %d %zu\n", g.n, m);
                 for (std::size_t k = 0; k < m; ++k) {
                   std::fprintf(f, "a %d %d %d\n", g.from[k] + 1, g.to[k] + 1, g.length[k]);
                 }
               }) &&
         write(base + ".co", [&](std::FILE* f) {
           std::fprintf(f, "c the towns of the grid\np aux sp co %d\n", g.n);
           for (int32_t v = 0; v < g.n; ++v) {
             std::fprintf(f, "v %d %d %d\n", v + 1, g.towns[static_cast<std::size_t>(v)].x,
                          g.towns[static_cast<std::size_t>(v)].y);
           }
         });
}

// The places of the .co, in degrees, as show_graph reads them.
std::vector<vertex_place> read_places(const std::string& path, int32_t n) {
  std::vector<vertex_place> places(static_cast<std::size_t>(n));
  std::ifstream in(path);
  std::string word;
  while (in >> word) {
    if (word == "v") {
      int64_t v = 0, x = 0, y = 0;
      in >> v >> x >> y;
      if (v >= 1 && v <= n)
        places[static_cast<std::size_t>(v - 1)] =
            vertex_place{static_cast<double>(x) / 1e6, static_cast<double>(y) / 1e6};
    } else {
      std::getline(in, word);
    }
  }
  return places;
}

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct timer {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = cpu_seconds();
  double wall_s() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(); }
  double cpu_s() const { return cpu_seconds() - cpu; }
};

void figure(const char* what, const timer& t) {
  std::printf("%-58s %8.3f s  CPU %8.3f s\n", what, t.wall_s(), t.cpu_s());
  std::fflush(stdout);
}

// A stream buffer that drops what it is given, as a file would take it.
struct discarding : std::streambuf {
  std::streamsize xsputn(const char* /*s*/, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

struct EdgeWeight {
  int32_t weight;
};
using csr_graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeWeight,
                                                     boost::no_property, uint32_t, uint32_t>;

}  // namespace

namespace {

int run_country(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: road_country FOLDER [WIDTH HEIGHT]\n";
    return 2;
  }
  const auto side = [&](int at) {
    return argc == 4 ? static_cast<int32_t>(std::strtol(argv[at], nullptr, 10)) : int32_t{4900};
  };
  const int32_t width = side(2);
  const int32_t height = side(3);
  // Past 2^31 towns or arcs the counts no longer fit the record's 32 bits.
  if (width <= 0 || height <= 0 || int64_t{width} * height * 4 > std::numeric_limits<int32_t>::max()) {
    std::cerr << "road_country: WIDTH and HEIGHT from 1 up, their towns' roads within 32 bits\n";
    return 2;
  }
  const std::string base = std::string(argv[1]) + "/road_" + std::to_string(width) + "x" + std::to_string(height);
  if (!exists(base + ".txt") || !exists(base + ".gr") || !exists(base + ".co")) {
    const timer made;
    const road_graph g = make_roads(width, height);
    if (!write_files(g, base)) {
      std::cerr << "road_country: cannot write " << base << ".*\n";
      return 2;
    }
    figure("generation and writing (once, kept for the next runs)", made);
  }

  graphe dj;
  const timer reading;
  const verification v = lectureVerifiee(dj, base + ".txt");
  figure("lectureVerifiee, the description file", reading);
  if (!v.ouvert || v.nbErreurs > 0) {
    std::cerr << "road_country: " << base << ".txt does not read\n";
    return 2;
  }
  std::printf("%d vertices, %zu arcs\n", dj.nbSommets, nombreArcsLus(dj));
  discarding sink;
  std::ostream nowhere(&sink);
  const timer paths;
  djikstraSur(dj, 0, nowhere);
  figure("djikstraSur from 0, the lines discarded", paths);
  const parcours all = meilleursChemins(dj, 0);
  std::printf("peak memory of lectureVerifiee + djikstraSur + meilleursChemins: %.0f MiB (%.1f bytes an arc)\n",
              peak_resident_mib(), peak_resident_mib() * 1048576.0 / static_cast<double>(nombreArcsLus(dj)));

  // Between random towns, with the places' bounds, against the whole passes.
  const std::vector<vertex_place> places = read_places(base + ".co", dj.nbSommets);
  std::mt19937_64 rng(58);
  std::uniform_int_distribution<int32_t> any(0, dj.nbSommets - 1);
  double target_wall = 0, target_cpu = 0, whole_wall = 0, whole_cpu = 0;
  uint64_t settled = 0;
  constexpr int kPairs = 5;
  for (int pair = 0; pair < kPairs; ++pair) {
    const int32_t from = any(rng);
    const int32_t to = any(rng);
    const timer one;
    const trajet t = meilleurCheminVers(dj, from, to, target_bounds(dj, places, to));
    target_wall += one.wall_s();
    target_cpu += one.cpu_s();
    settled += t.sommetsFixes;
    const timer whole;
    const parcours p = meilleursChemins(dj, from);
    whole_wall += whole.wall_s();
    whole_cpu += whole.cpu_s();
    if (p.chemin[static_cast<std::size_t>(to)].cout != t.cout || !t.bornesSuivies) {
      std::cerr << "road_country: --vers from " << from << " to " << to << " gives " << t.cout << ", not "
                << p.chemin[static_cast<std::size_t>(to)].cout << '\n';
      return 1;
    }
  }
  std::printf(
      "meilleurCheminVers with the bounds, mean of %d random pairs: %.3f s, CPU %.3f s; "
      "meilleursChemins from the same starts: %.3f s, CPU %.3f s (ratio %.3f, CPU %.3f); "
      "%.1f %% of the vertices settled\n",
      kPairs, target_wall / kPairs, target_cpu / kPairs, whole_wall / kPairs, whole_cpu / kPairs,
      target_wall / whole_wall, target_cpu / whole_cpu, 100.0 * static_cast<double>(settled) / kPairs / dj.nbSommets);

  // Boost.Graph on the same arcs: a plain reader of the .gr, then its graph
  // and its Dijkstra.
  const timer boost_reading;
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  std::vector<EdgeWeight> weights;
  uint32_t n = 0;
  {
    std::ifstream in(base + ".gr");
    std::vector<char> buffer(1 << 20);
    in.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      if (line[0] == 'p') {
        unsigned long long count = 0, arcs = 0;
        std::sscanf(line.c_str(), "p sp %llu %llu", &count, &arcs);
        n = static_cast<uint32_t>(count);
        ends.reserve(arcs);
        weights.reserve(arcs);
      } else if (line[0] == 'a') {
        unsigned a = 0, b = 0;
        int w = 0;
        std::sscanf(line.c_str(), "a %u %u %d", &a, &b, &w);
        ends.emplace_back(a - 1, b - 1);
        weights.push_back(EdgeWeight{w});
      }
    }
  }
  figure("Boost's side: a plain reader of the .gr into an arc list", boost_reading);
  const timer boost_paths;
  const csr_graph g(boost::edges_are_unsorted_multi_pass, ends.begin(), ends.end(), weights.begin(), n);
  std::vector<int64_t> dist(n);
  boost::dijkstra_shortest_paths(
      g, uint32_t{0},
      boost::weight_map(boost::get(&EdgeWeight::weight, g))
          .distance_map(boost::make_iterator_property_map(dist.begin(), boost::get(boost::vertex_index, g)))
          .distance_inf(std::numeric_limits<int64_t>::max())
          .distance_zero(int64_t{0}));
  figure("Boost: compressed_sparse_row_graph + dijkstra_shortest_paths", boost_paths);
  for (uint32_t u = 0; u < n; ++u) {
    const int64_t ours = all.chemin[u].cout;
    const int64_t theirs = dist[u] == std::numeric_limits<int64_t>::max() ? -1 : dist[u];
    if (ours != theirs) {
      std::cerr << "road_country: vertex " << u << " costs " << ours << " here, " << theirs << " by Boost\n";
      return 1;
    }
  }
  std::printf("the costs are Boost's\n");
  return 0;
}

}  // namespace

// A failed allocation or write ends the run, said in one line.
int main(int argc, char** argv) {
  try {
    return run_country(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "road_country: " << e.what() << '\n';
    return 2;
  }
}
