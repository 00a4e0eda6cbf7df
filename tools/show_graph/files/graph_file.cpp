/*
 * Reads a graph from a road table or a DIMACS file, with the coordinates that may go with the
 * latter, either to use it or only to check it. Both ways go through read_both(), which fails only
 * when a file cannot be read; mistakes in the content come back as findings. Loading then refuses
 * a file with errors, while checking prints the findings and drops the graph.
 */
#include "files/graph_file.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "console/output.h"
#include "console/report.h"
#include "files/dimacs.h"
#include "files/reading_progress.h"
#include "files/road_csv.h"
#include "files/standard_input.h"
#include "model/wording.h"

namespace {

// A file read with its findings: nothing where it could not be read.
struct read_file {
  std::string name;
  // Also without a value for a coordinates file that was never looked for, which is why the loops
  // below skip it.
  std::optional<format_reading> reading;
};

// `what` is put right before the quoted name, so it is either empty or ends with a space.
void cannot_read(const std::string& file, const char* what, const std::string& why) {
  if (file == kStandardInput) {
    report("impossible de lire l'entrée standard");
  } else {
    report(std::string("impossible de lire le fichier ") + what + quoted(file) + " : " + why);
  }
}

// The coordinates file of the DIMACS graph `file`: `places` if given, else
// the one beside it if there is one; empty for none.
std::string places_file_of(const std::string& file, const std::optional<std::string>& places) {
  // A name given by the caller is not tested here: if it leads nowhere, the read fails and says
  // so. A missing file beside the graph just means no coordinates.
  if (places) return *places;
  if (file == kStandardInput) return "";
  std::error_code error;
  const std::string beside = places_beside(file);
  // With an error code passed, exists() answers false instead of throwing when the system cannot
  // tell.
  return std::filesystem::exists(beside, error) ? beside : "";
}

// Reads the graph and, for a DIMACS graph, its coordinates; false after
// saying why where one cannot be read.
bool read_both(const std::string& file, graph_format format, const std::optional<std::string>& places, graphe& dj,
               progress& p, read_file& graph, read_file& co) {
  std::string why;
  graph.name = file;
  graph.reading = read_format_showing_progress(file, p, why, [&](std::istream& in) {
    return format == graph_format::csv ? read_road_csv(in, dj) : read_dimacs_graph(in, dj);
  });
  if (!graph.reading) {
    cannot_read(file, "", why);
    return false;
  }
  if (format != graph_format::dimacs) return true;
  co.name = places_file_of(file, places);
  if (co.name.empty()) return true;
  // Must come after the graph, whose reading sets dj.nbSommets. It is done even if the graph had
  // errors, so that one run shows the mistakes of both files.
  co.reading = read_format_showing_progress(co.name, p, why,
                                            [&](std::istream& in) { return read_dimacs_places(in, dj.nbSommets); });
  if (!co.reading) {
    cannot_read(co.name, "des coordonnées ", why);
    return false;
  }
  return true;
}

// The file as the findings name it: standard input as compilers name it.
std::string shown_name(const std::string& file) { return file == kStandardInput ? "<stdin>" : file; }

}  // namespace

// The counts are the full totals, so they can exceed the number of constats, which come from the
// capped list.
verification verdict_of(const format_findings& findings) {
  verification v;
  v.ouvert = true;
  v.nbErreurs = findings.errors;
  v.nbAvertissements = findings.warnings;
  for (const format_finding& f : findings.listed) {
    constat c;
    c.ligne = f.line;
    c.colonne = f.column;
    c.erreur = f.error;
    // The warnings of these formats are those on negative values.
    c.genre = f.error ? genreConstat::pasUnEntier : genreConstat::valeurNegative;
    c.message = f.message;
    if (!f.note.empty()) c.notes.push_back(remarque{f.note_line, f.note_column, f.note});
    v.constats.push_back(std::move(c));
  }
  return v;
}

// The readers fill `dj` directly, so it may already hold part of a graph when nullopt is returned.
std::optional<other_graph> read_other_graph(const std::string& file, graph_format format,
                                            const std::optional<std::string>& places, graphe& dj, progress& p) {
  read_file graph;
  read_file co;
  if (!read_both(file, format, places, dj, p, graph, co)) return std::nullopt;
  bool refused = false;
  for (const read_file* f : {&graph, &co}) {
    // A file with warnings alone prints nothing here; those of the graph travel in the verdict
    // instead.
    if (!f->reading || f->reading->findings.errors == 0) continue;
    const format_findings& found = f->reading->findings;
    for (const std::string& line : format_finding_lines(found, shown_name(f->name))) report_line(line);
    report(std::string(f == &co ? "fichier des coordonnées " : "fichier ") +
           (f->name == kStandardInput ? "de l'entrée standard" : quoted(f->name)) +
           " refusé : " + format_count_line(found.errors, found.warnings, unlisted(found)));
    // No return yet: the coordinates file still has to show its own errors.
    refused = true;
  }
  if (refused) return std::nullopt;
  other_graph g;
  g.names = std::move(graph.reading->names);
  // Replaces the places only when a coordinates file was read; otherwise those of the graph's own
  // reading stay, as for a road table.
  if (co.reading) g.names.places = std::move(co.reading->names.places);
  // Still valid after the move above, which emptied only the names of that reading.
  g.verdict = verdict_of(graph.reading->findings);
  return g;
}

// `dj` is local and dropped at the end: only the lines and the status matter. Warnings alone still
// give 0.
int check_other_graph(const std::string& file, graph_format format, const std::optional<std::string>& places,
                      progress& p) {
  graphe dj;
  read_file graph;
  read_file co;
  if (!read_both(file, format, places, dj, p, graph, co)) return kStatusFailed;
  uint64_t errors = 0;
  uint64_t warnings = 0;
  uint64_t not_listed = 0;
  for (const read_file* f : {&graph, &co}) {
    if (!f->reading) continue;
    const format_findings& found = f->reading->findings;
    for (const std::string& line : format_finding_lines(found, shown_name(f->name))) write_at_once(line);
    errors += found.errors;
    warnings += found.warnings;
    // The limit applies to each file apart: 130 findings in the graph and 20 in the coordinates
    // list 120 and leave 30 unlisted.
    not_listed += unlisted(found);
  }
  write_at_once(format_count_line(errors, warnings, not_listed) + "\n");
  return errors > 0 ? kStatusFound : 0;
}
