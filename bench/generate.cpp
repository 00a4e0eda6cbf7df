/*
 * Turns a vertex count, an arc count and fixed seeds into reproducible arc lists, and writes such
 * lists out in three text formats. The generators build a new list on each call, while the cached_
 * functions keep one result per set of parameters in a function-local static map and hand out
 * references to it. Potentials pass through their cache even when the arcs are built uncached, so
 * a check that reads them later sees the very values that shifted the arcs.
 */
#include "generate.h"

#include <charconv>
#include <cstddef>
#include <map>
#include <random>
#include <tuple>
#include <utility>

#include "temp_files.h"

namespace {

constexpr std::uint64_t kSeed = 0x6772617068650001;  // any fixed value: the same graph every run
constexpr std::uint64_t kPotentialSeed = 0x6772617068650002;
constexpr int32_t kMaxValue = 1000;

// Draws by modulo rather than std::uniform_int_distribution, whose mapping
// differs between standard libraries: the files stay the same everywhere. The
// bias is negligible for ranges this far below 2^64.
int32_t draw(std::mt19937_64& rng, std::uint64_t range) { return static_cast<int32_t>(rng() % range); }

void append_number(std::string& out, int32_t value) {
  // The longest int32_t, -2147483648, takes 11 characters, so the conversion always fits and its
  // error code needs no test.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

std::vector<arc> random_arcs(int32_t n, int32_t m, int32_t lowest) {
  std::vector<arc> arcs;
  // Returning here also keeps draw() from a modulo by zero when there are no vertices.
  if (n <= 0 || m <= 0) return arcs;
  arcs.reserve(static_cast<std::size_t>(m));
  std::mt19937_64 rng(kSeed);
  const auto vertices = static_cast<std::uint64_t>(n);
  // Widened before the subtraction so that a very negative `lowest` cannot overflow. The + 1 makes
  // both bounds reachable: lowest = -5 gives 1006 values, -5 to 1000.
  const auto values = static_cast<std::uint64_t>(int64_t{kMaxValue} - lowest + 1);
  for (int32_t k = 0; k < m; ++k) {
    // The order of the three draws, initial, value, terminal, is part of the graph's definition:
    // swapping them yields other arcs from the same seed.
    const int32_t initial = draw(rng, vertices);
    const int32_t val = lowest + draw(rng, values);
    arcs.push_back(arc{initial, val, draw(rng, vertices)});
  }
  return arcs;
}

std::vector<arc> potential_arcs(int32_t n, int32_t m, int32_t spread) {
  std::vector<arc> arcs = random_arcs(n, m);
  const std::vector<int32_t>& p = cached_potentials(n, spread);
  for (arc& a : arcs) {
    // For example, a value of 10 from a vertex of potential 7 to one of potential 30 becomes 10 +
    // 7 - 30 = -13.
    a.val += p[static_cast<std::size_t>(a.initial)] - p[static_cast<std::size_t>(a.term)];
  }
  return arcs;
}

std::string description_text(int32_t n, const std::vector<arc>& arcs) {
  std::string text;
  // At most 7 + 4 + 7 characters a line for these sizes: one allocation.
  text.reserve(arcs.size() * 18 + 64);
  text += "bench ";
  append_number(text, n);
  text += "\nnb_arc ";
  append_number(text, static_cast<int32_t>(arcs.size()));
  text += "\ngraphe\n";
  for (const arc& a : arcs) {
    append_number(text, a.initial);
    text += ' ';
    append_number(text, a.val);
    text += ' ';
    append_number(text, a.term);
    text += '\n';
  }
  text += "FIN\n";
  return text;
}

std::string dimacs_text(int32_t n, const std::vector<arc>& arcs) {
  std::string text;
  text.reserve(arcs.size() * 20 + 64);
  text += "c the benchmarks' random graph\np sp ";
  append_number(text, n);
  text += ' ';
  append_number(text, static_cast<int32_t>(arcs.size()));
  text += '\n';
  for (const arc& a : arcs) {
    text += "a ";
    append_number(text, a.initial + 1);
    text += ' ';
    // Both ends come before the value here, whereas description_text() puts the value between
    // them.
    append_number(text, a.term + 1);
    text += ' ';
    append_number(text, a.val);
    text += '\n';
  }
  return text;
}

std::string road_csv_text(const std::vector<arc>& arcs) {
  std::string text;
  text.reserve(arcs.size() * 22 + 64);
  text += "depart;arrivee;distance\n";
  for (const arc& a : arcs) {
    text += 'v';
    append_number(text, a.initial);
    text += ";v";
    append_number(text, a.term);
    text += ';';
    append_number(text, a.val);
    text += '\n';
  }
  return text;
}

const std::vector<arc>& cached_arcs(int32_t n, int32_t m, int32_t lowest) {
  static std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<arc>> cache;
  const auto key = std::make_tuple(n, m, lowest);
  auto found = cache.find(key);
  // A std::map never moves its elements on insertion, so references returned earlier stay valid as
  // other graphs are added.
  if (found == cache.end()) found = cache.emplace(key, random_arcs(n, m, lowest)).first;
  return found->second;
}

const std::vector<int32_t>& cached_potentials(int32_t n, int32_t spread) {
  static std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> cache;
  auto found = cache.find({n, spread});
  if (found == cache.end()) {
    std::vector<int32_t> p(static_cast<std::size_t>(n > 0 ? n : 0));
    std::mt19937_64 rng(kPotentialSeed);
    // The spread is widened before adding 1, so even the largest int32_t does not overflow, and a
    // spread of 0 gives potentials that are all 0.
    for (int32_t& v : p) v = draw(rng, static_cast<std::uint64_t>(spread) + 1);
    found = cache.emplace(std::make_pair(n, spread), std::move(p)).first;
  }
  return found->second;
}

const std::vector<arc>& cached_potential_arcs(int32_t n, int32_t m, int32_t spread) {
  static std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<arc>> cache;
  const auto key = std::make_tuple(n, m, spread);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, potential_arcs(n, m, spread)).first;
  return found->second;
}

const std::string& cached_description_file(int32_t n, int32_t m) {
  static std::map<std::pair<int32_t, int32_t>, std::string> paths;
  auto found = paths.find({n, m});
  if (found == paths.end()) {
    // The path is stored whatever the outcome, so an empty one from a failed write is returned
    // again without another attempt.
    found = paths.emplace(std::make_pair(n, m), write_temp_file(description_text(n, cached_arcs(n, m)))).first;
  }
  return found->second;
}
