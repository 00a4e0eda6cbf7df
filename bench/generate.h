// Random graphs for the benchmarks: the same arcs on every run, as a list of
// arcs in memory and as the text of a description file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main.h"
#include "records.h"

// m arcs between n vertices from a std::mt19937_64 with a fixed seed, so that
// every run and every bench program measures the same graph: both ends
// uniform over the vertices (so the arcs come in no particular order, and
// self loops and parallel arcs occur), values uniform over `lowest` to 1000.
std::vector<arc> random_arcs(int32_t n, int32_t m, int32_t lowest = 0);

// The arcs of random_arcs(n, m) with each value w turned into
// w + p(initial) - p(terminal), for a potential p per vertex drawn uniformly
// over 0 to `spread` (from another fixed seed): many values are negative, yet
// every cycle keeps its total, so none is negative, and the best paths are
// those of the values w, each cost shifted by p(start) - p(vertex). A
// spread of at most 2^31 - 1001 keeps the values within 32 bits.
std::vector<arc> potential_arcs(int32_t n, int32_t m, int32_t spread);
const std::vector<int32_t>& cached_potentials(int32_t n, int32_t spread);
const std::vector<arc>& cached_potential_arcs(int32_t n, int32_t m, int32_t spread);

// The description file for n vertices and `arcs`: "bench N", "nb_arc M",
// "graphe", one "initial value terminal" line per arc, then "FIN".
std::string description_text(int32_t n, const std::vector<arc>& arcs);

// The same graph as the .gr file of the DIMACS challenge: "p sp N M", then
// "a U V W" per arc, its vertices numbered from 1.
std::string dimacs_text(int32_t n, const std::vector<arc>& arcs);

// The same arcs as a table of roads: a header, then "vK;vL;W" per arc,
// vertex K named "vK". Its towns are numbered by their first appearance,
// not as the arcs number them: the same graph up to that numbering.
std::string road_csv_text(const std::vector<arc>& arcs);

// random_arcs(n, m, lowest), made once per (n, m, lowest) and kept for the
// life of the process, so that the benchmarks of one run share their inputs.
const std::vector<arc>& cached_arcs(int32_t n, int32_t m, int32_t lowest = 0);

// A temporary file holding description_text(n, cached_arcs(n, m)): written on
// the first call for a given (n, m), and removed with the support library's
// temporary folder when the process ends. Empty if it cannot be written.
const std::string& cached_description_file(int32_t n, int32_t m);
