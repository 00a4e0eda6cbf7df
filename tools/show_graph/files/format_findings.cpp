/*
 * Gathers what a reader finds in bounded memory and turns it into lines of text. Counts grow with
 * each finding while the list stops at its limit, so the difference between them tells how many
 * were dropped.
 */
#include "files/format_findings.h"

#include <algorithm>
#include <utility>

#include "model/wording.h"

void add_finding(format_findings& findings, format_finding f) {
  ++(f.error ? findings.errors : findings.warnings);
  // The limit keeps the findings added first, whatever their line: one added after the list is
  // full is only counted, and sorting cannot bring it back.
  if (findings.listed.size() < kMaxFormatFindings) findings.listed.push_back(std::move(f));
}

void put_in_file_order(format_findings& findings) {
  std::stable_sort(findings.listed.begin(), findings.listed.end(),
                   [](const format_finding& a, const format_finding& b) {
                     const bool a_whole = a.line <= 0;
                     const bool b_whole = b.line <= 0;
                     return a_whole != b_whole ? b_whole : a.line < b.line;
                   });
}

// Relies on each listed finding having been counted, as add_finding() does; otherwise the unsigned
// subtraction would wrap.
uint64_t unlisted(const format_findings& findings) {
  return findings.errors + findings.warnings - findings.listed.size();
}

std::vector<std::string> format_finding_lines(const format_findings& findings, const std::string& file) {
  std::vector<std::string> lines;
  const auto at = [&file](int64_t line, int64_t column) {
    return line <= 0 ? file + ": " : file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
  };
  for (const format_finding& f : findings.listed) {
    lines.push_back(at(f.line, f.column) + (f.error ? "erreur: " : "avertissement: ") + f.message + "\n");
    if (!f.note.empty()) lines.push_back(at(f.note_line, f.note_column) + "note: " + f.note + "\n");
  }
  return lines;
}

std::string format_count_line(uint64_t errors, uint64_t warnings, uint64_t not_listed) {
  std::string text = (errors == 0 ? std::string("aucune erreur") : counted(errors, "erreur")) + " et " +
                     (warnings == 0 ? std::string("aucun avertissement") : counted(warnings, "avertissement"));
  if (not_listed > 0) {
    text +=
        " ; " + counted(not_listed, "non listé") + ", au-delà des " + std::to_string(kMaxFormatFindings) + " premiers";
  }
  return text;
}
