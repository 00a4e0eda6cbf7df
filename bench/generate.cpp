#include "generate.h"

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <system_error>
#include <tuple>
#include <utility>

namespace {

constexpr std::uint64_t kSeed = 0x6772617068650001;  // any fixed value: the same graph every run
constexpr int32_t kMaxValue = 1000;

// Draws by modulo rather than std::uniform_int_distribution, whose mapping
// differs between standard libraries: the files stay the same everywhere. The
// bias is negligible for ranges this far below 2^64.
int32_t draw(std::mt19937_64& rng, std::uint64_t range) { return static_cast<int32_t>(rng() % range); }

void append_number(std::string& out, int32_t value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// The temporary directory of this process, made on first use and removed at
// exit together with the files in it.
struct temp_files {
  std::filesystem::path dir;
  std::map<std::pair<int32_t, int32_t>, std::string> paths;

  ~temp_files() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }

  // Empty if no directory can be made.
  const std::filesystem::path& directory() {
    if (dir.empty()) {
      std::error_code error;
      std::random_device seed;
      const std::filesystem::path made = std::filesystem::temp_directory_path(error) /
                                         ("graphe_bench_" + std::to_string(seed()) + "_" + std::to_string(seed()));
      if (!error && std::filesystem::create_directories(made, error)) dir = made;
    }
    return dir;
  }
};

}  // namespace

arc_list random_arcs(int32_t n, int32_t m, int32_t lowest) {
  arc_list arcs;
  if (n <= 0 || m <= 0) return arcs;
  const auto count = static_cast<std::size_t>(m);
  arcs.initial.reserve(count);
  arcs.val.reserve(count);
  arcs.term.reserve(count);
  std::mt19937_64 rng(kSeed);
  const auto vertices = static_cast<std::uint64_t>(n);
  for (std::size_t k = 0; k < count; ++k) {
    arcs.initial.push_back(draw(rng, vertices));
    arcs.val.push_back(lowest + draw(rng, static_cast<std::uint64_t>(int64_t{kMaxValue} - lowest + 1)));
    arcs.term.push_back(draw(rng, vertices));
  }
  return arcs;
}

std::string description_text(int32_t n, const arc_list& arcs) {
  std::string text;
  // At most 7 + 4 + 7 characters a line for these sizes: one allocation.
  text.reserve(arcs.initial.size() * 18 + 64);
  text += "bench ";
  append_number(text, n);
  text += "\nnb_arc ";
  append_number(text, static_cast<int32_t>(arcs.initial.size()));
  text += "\ngraphe\n";
  for (std::size_t k = 0; k < arcs.initial.size(); ++k) {
    append_number(text, arcs.initial[k]);
    text += ' ';
    append_number(text, arcs.val[k]);
    text += ' ';
    append_number(text, arcs.term[k]);
    text += '\n';
  }
  text += "FIN\n";
  return text;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

graphe record_of(int32_t n, const arc_list& arcs) {
  graphe dj;
  dj.nbSommets = n;
  dj.nbArcs = static_cast<int32_t>(arcs.initial.size());
  dj.Initial = arcs.initial;
  dj.Val = arcs.val;
  dj.Term = arcs.term;
  return dj;
}

void release(graphe& dj) {
  std::vector<int32_t>().swap(dj.Initial);
  std::vector<int32_t>().swap(dj.Val);
  std::vector<int32_t>().swap(dj.Term);
  delete[] dj.CC;
  dj.CC = nullptr;
  // matrice() ends each matrix's row pointers with a null one.
  for (int32_t** mat : {dj.matrixAdj, dj.matrixVal}) {
    if (mat == nullptr) continue;
    for (int32_t** row = mat; *row != nullptr; ++row) delete[] * row;
    delete[] mat;
  }
  dj.matrixAdj = dj.matrixVal = nullptr;
}

const arc_list& cached_arcs(int32_t n, int32_t m, int32_t lowest) {
  static std::map<std::tuple<int32_t, int32_t, int32_t>, arc_list> cache;
  const auto key = std::make_tuple(n, m, lowest);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, random_arcs(n, m, lowest)).first;
  return found->second;
}

const std::string& cached_description_file(int32_t n, int32_t m) {
  static temp_files files;
  auto found = files.paths.find({n, m});
  if (found != files.paths.end()) return found->second;
  std::string path;
  const std::filesystem::path& dir = files.directory();
  if (!dir.empty()) {
    path = (dir / ("graph_" + std::to_string(n) + "_" + std::to_string(m) + ".txt")).string();
    if (!write_file(path, description_text(n, cached_arcs(n, m)))) path.clear();
  }
  return files.paths.emplace(std::make_pair(n, m), std::move(path)).first->second;
}
