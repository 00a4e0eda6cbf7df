// The memory that reading a names file takes: a file without end stops at
// its limit, a long file takes the memory of its names rather than of its
// bytes, and memory that runs out is said in the names file's own words. A
// program of its own, since it replaces the global operator new and delete.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "failing_allocator.h"
#include "files/names_file.h"
#include "model/vertex_names.h"
#include "temp_files.h"

namespace {

// Allocations beyond this fail, so that a reading without bound ends soon.
constexpr std::size_t kLargestAllocation = 64 << 20;

// What load_vertex_names() returns and writes on standard error, and what
// its allocations did.
struct loaded {
  std::optional<vertex_names> names;
  std::string errors;
  failing_run run;
};

loaded load(const std::string& file, int32_t vertices, std::size_t largest) {
  loaded l;
  std::ostringstream errors;
  std::streambuf* const was = std::cerr.rdbuf(errors.rdbuf());
  l.run = run_failing([&] { l.names = load_vertex_names(file, vertices); }, 0, largest);
  std::cerr.rdbuf(was);
  l.errors = errors.str();
  return l;
}

TEST(NamesFileMemory, StopsAtTheLimitOfAFileWithoutEnd) {
  if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  const loaded l = load("/dev/zero", 5, kLargestAllocation);
  EXPECT_FALSE(l.run.threw);
  EXPECT_FALSE(l.names);
  EXPECT_EQ(l.errors,
            "/dev/zero:1:66817: erreur: fichier des noms trop long pour un graphe de 5 sommets : il dépasse ici 66816 "
            "octets (65536, plus 256 par sommet), la suite n'est pas lue\n"
            "show_graph : fichier des noms \"/dev/zero\" refusé : 1 erreur\n");
  // The line read so far, twice as it grows, a chunk of the file and the
  // stream's buffer: some 270 kB.
  EXPECT_LT(l.run.peak_bytes, 5 * names_file_limit(5)) << l.run.peak_bytes;
}

TEST(NamesFileMemory, TakesTheMemoryOfTheNamesRatherThanOfTheFile) {
  constexpr int32_t kVertices = 100000;
  std::string text;
  for (int32_t v = 0; v < kVertices; ++v) {
    text += "# " + std::string(200, 'c') + "\n" + std::to_string(v) + "\tV" + std::to_string(v) + "\n";
  }
  ASSERT_LT(text.size(), names_file_limit(kVertices));
  const std::string file = write_temp_file(text);
  ASSERT_FALSE(file.empty());
  const loaded l = load(file, kVertices, kLargestAllocation);
  ASSERT_TRUE(l.names) << l.errors;
  EXPECT_EQ(l.names->names[kVertices - 1], "V99999");
  // 64 bytes a vertex: its name, its place, the line that named it.
  EXPECT_LT(l.run.peak_bytes, text.size() / 2)
      << l.run.peak_bytes << " bytes at the peak for a file of " << text.size();
}

TEST(NamesFileMemory, SaysThatItsOwnMemoryRanOut) {
  const std::string file = write_temp_file("0\tA\n");
  ASSERT_FALSE(file.empty());
  // The names of 100,000 vertices take 3.2 MB at once: more than is left.
  const loaded l = load(file, 100000, 1 << 20);
  EXPECT_FALSE(l.run.threw);
  EXPECT_TRUE(l.run.failed);
  EXPECT_FALSE(l.names);
  EXPECT_EQ(l.errors, "show_graph : impossible de lire le fichier des noms \"" + file + "\" : mémoire insuffisante\n");
}

}  // namespace
