// Random graphs for the benchmarks: the same arcs on every run, as arrays in
// memory and as the text of a description file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"

// Arc k runs from initial[k] to term[k] with value val[k].
struct arc_list {
  std::vector<int32_t> initial;
  std::vector<int32_t> val;
  std::vector<int32_t> term;
};

// m arcs between n vertices from a std::mt19937_64 with a fixed seed, so that
// every run and every bench program measures the same graph: both ends
// uniform over the vertices (so the arcs come in no particular order, and
// self loops and parallel arcs occur), values uniform over `lowest` to 1000.
arc_list random_arcs(int32_t n, int32_t m, int32_t lowest = 0);

// The description file for n vertices and `arcs`: "bench N", "nb_arc M",
// "graphe", one "initial value terminal" line per arc, then "FIN".
std::string description_text(int32_t n, const arc_list& arcs);

// Writes `text` to `path`; false if the file cannot be written.
bool write_file(const std::string& path, const std::string& text);

// The record that lecture() leaves after reading description_text(n, arcs).
graphe record_of(int32_t n, const arc_list& arcs);

// Frees what the record holds: its sequences, the array djikstra() sets and
// the matrices matrice() makes (the record has no destructor of its own).
void release(graphe& dj);

// random_arcs(n, m, lowest), made once per (n, m, lowest) and kept for the
// life of the process, so that the benchmarks of one run share their inputs.
const arc_list& cached_arcs(int32_t n, int32_t m, int32_t lowest = 0);

// A file in a temporary directory of this process holding
// description_text(n, cached_arcs(n, m)): written on the first call for a
// given (n, m), and removed with the directory when the process ends.
// Empty if the file cannot be written.
const std::string& cached_description_file(int32_t n, int32_t m);
