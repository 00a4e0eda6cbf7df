// The roads of a description file given in both directions, where each arc
// is a road both ways (--non-oriente): the second direction typed adds a
// second road beside the first, which a teacher typing every road twice
// would not mean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main.h"

// One arc of the file, where its first number begins.
struct placed_arc {
  int32_t from = 0;
  int32_t value = 0;
  int32_t to = 0;
  int64_t line = 0;    // 1-based
  int64_t column = 0;  // 1-based, in bytes
};

// The arcs of a description file as lecture() reads them (the first word a
// label, the words up to "nb_arc" and up to "graphe" the counts, then three
// words an arc up to a "FIN" where one would begin), with their places, fed
// the file's bytes in order, a chunk at a time. It keeps the first
// nbArcsCompares arcs, as the check does for parallel arcs, so that its
// memory does not grow with the file.
struct arc_walk {
  enum class step : unsigned char { label, vertex_count, arc_count, arcs, ended };
  step at = step::label;
  int phase = 0;     // within an arc: its initial vertex, value, terminal vertex
  std::string word;  // the word being read, its first bytes
  int64_t word_line = 0, word_column = 0;
  int64_t line = 1;
  uint64_t offset = 0;      // of the next byte
  uint64_t line_start = 0;  // offset of the first byte of the line
  bool after_cr = false;
  placed_arc arc;
  std::vector<placed_arc> arcs;
};

// Feeds the bytes `bytes` that follow those fed before.
void walk_bytes(arc_walk& w, std::string_view bytes);

// Ends the walk at the end of the input.
void end_walk(arc_walk& w);

// road_given_twice_findings()
//
// A warning for each arc that runs back along an earlier arc not yet
// paired (a loop never does), at its place, with a note at the earlier
// arc's; in file order.
std::vector<constat> road_given_twice_findings(const std::vector<placed_arc>& arcs);

// Adds `found` to the findings of `v`, in file order, each counted as a
// warning, listed up to nbConstatsParGenre and counted among the parallel
// arcs beyond.
void add_findings(verification& v, const std::vector<constat>& found);
