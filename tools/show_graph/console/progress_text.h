// The words of the progress line: what the run is doing and how far it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The most bytes a progress line takes. UTF-8 takes at least as many bytes as
// a terminal takes columns to show it, so that the line holds on one row of
// the usual 80 columns: a line that wrapped could not be erased in place.
inline constexpr std::size_t kProgressWidth = 79;

// The lines of the steps that show no count.
inline constexpr const char* kComputingText = "calcul des meilleurs chemins…";
inline constexpr const char* kExactCostsText = "calcul des coûts exacts…";
inline constexpr const char* kDrawingText = "dessin du graphe…";

// reading_text()
//
// "lecture de SOURCE : DONE sur SIZE (P %)", each size in ko below a
// megabyte and in Mo from there on (1 Mo is 10^6 bytes), the percentage
// rounded down; without " sur SIZE (P %)" when `size` is unknown (-1).
// `source` is cut at its start, after "…", to keep the line within
// kProgressWidth.
std::string reading_text(const std::string& source, uint64_t done, int64_t size);

// writing_text()
//
// "écriture des résultats : DONE lignes sur EXPECTED (P %)", or
// "écriture des résultats : DONE lignes" when `expected` is 0 or less than
// `done`.
std::string writing_text(uint64_t done, uint64_t expected);

// fitted()
//
// `line` as a terminal can redraw it in place: every control character
// (a line end, a carriage return, a tab...) as "?", and cut after
// kProgressWidth bytes, at the start of a character.
std::string fitted(const std::string& line);
