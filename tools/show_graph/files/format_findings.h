// What reading a road table or a DIMACS file finds besides the graph: its
// mistakes and its suspicious places, each at its line and column, as the
// check of a description file names them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/vertex_names.h"

// One finding, at its line and column (1-based, in bytes), or of the whole
// file at line 0; `note`, if not empty, names a second place.
struct format_finding {
  int64_t line = 0;
  int64_t column = 0;
  bool error = true;  // otherwise a warning: legal but suspicious
  std::string message;
  int64_t note_line = 0;
  int64_t note_column = 0;
  std::string note{};
};

// The findings of one file: the first kMaxFormatFindings in file order, the
// whole-file ones last, and the count of all.
struct format_findings {
  std::vector<format_finding> listed;
  uint64_t errors = 0;
  uint64_t warnings = 0;
};
inline constexpr std::size_t kMaxFormatFindings = 100;

// What a reader gives besides the record: the vertices' names and places
// (names empty where the format has none, places empty where the file gives
// none), and the findings.
struct format_reading {
  vertex_names names;
  format_findings findings;
};

// Counts `f` in `findings`, and keeps it while fewer than kMaxFormatFindings
// are kept.
void add_finding(format_findings& findings, format_finding f);

// Puts the findings kept in `findings` in file order, those of the whole
// file last, for a reader that finds a mistake of an early line at the end
// (a count that does not match).
void put_in_file_order(format_findings& findings);

// The findings not kept.
uint64_t unlisted(const format_findings& findings);

// The lines that show the findings kept in `findings`, of the file named
// `file`, in the form compilers use: "FICHIER:LIGNE:COLONNE: erreur: message"
// (or "avertissement"), "FICHIER: erreur: message" for the whole file, each
// followed by its note, "FICHIER:LIGNE:COLONNE: note: message". Each ends
// with a line end.
std::vector<std::string> format_finding_lines(const format_findings& findings, const std::string& file);

// The counts of `errors`, `warnings` and of the findings not listed, as the
// last line of a check gives them: "2 erreurs et 1 avertissement", "aucune
// erreur et aucun avertissement", then " ; 5 non listés, au-delà des 100
// premiers" where some were not listed.
std::string format_count_line(uint64_t errors, uint64_t warnings, uint64_t not_listed);
