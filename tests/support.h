// Helpers shared by the tests: capturing the console, and files to read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "main.h"

// What std::cout received while some code ran, and the lengths of the text
// at each flush.
struct captured_output {
  std::string text;
  std::vector<std::size_t> flushes;
};

captured_output capture_cout(const std::function<void()>& body);

// True if the text was flushed right after each line end and nowhere else.
bool flushed_after_every_line(const captured_output& out);

// Writes `contents` to a new file in a directory of this test run and returns
// its path.
std::string write_temp_file(const std::string& contents);

// The path of a fixture in tests/data.
std::string fixture(const std::string& name);

struct arc {
  int32_t initial, val, term;
};

// A record holding `arcs`, as lecture would leave it; nbArcs is the number of
// arcs unless given.
graphe make_graph(int32_t nbSommets, int32_t nbArcs, const std::vector<arc>& arcs);
graphe make_graph(int32_t nbSommets, const std::vector<arc>& arcs);

// Expects the counts and the three arc sequences of `got` to be those of `want`.
void expect_same_record(const graphe& got, const graphe& want);
