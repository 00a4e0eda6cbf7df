/*
 * Loads the names file all or nothing: load() opens and parses it, and a single mistake discards
 * every name. The outer function turns exhausted memory into the same empty result, with its own
 * message.
 */
#include "files/names_file.h"

#include <fstream>
#include <istream>
#include <new>
#include <stdexcept>

#include "console/output.h"
#include "console/report.h"
#include "files/file_error.h"
#include "model/wording.h"

namespace {

std::optional<vertex_names> load(const std::string& file, int32_t vertex_count) {
  std::filebuf opened;
  std::string why;
  if (!open_for_reading(file, opened, why)) {
    report("impossible de lire le fichier des noms " + quoted(file) + " : " + why);
    return std::nullopt;
  }
  std::istream in(&opened);
  names_reading r = read_vertex_names(in, vertex_count);
  if (r.found == 0) return std::move(r.names);
  for (const std::string& line : names_finding_lines(r, file)) report_line(line);
  // Findings may be fewer than the mistakes counted: 120 found with 100 kept gives 20 unlisted.
  const uint64_t unlisted = r.found - r.findings.size();
  report("fichier des noms " + quoted(file) + " refusé : " + counted(r.found, "erreur") +
         (unlisted > 0 ? " (" + counted(unlisted, "non listée") + ")" : ""));
  return std::nullopt;
}

}  // namespace

std::optional<vertex_names> load_vertex_names(const std::string& file, int32_t vertex_count) {
  // Memory that runs out here is the names file's, not the graph's, which
  // the line that ends the run would blame.
  const std::string short_of_memory =
      "impossible de lire le fichier des noms " + quoted(file) + " : mémoire insuffisante";
  // The message is built before the try, so that the handlers need not assemble it once memory has
  // run out.
  try {
    return load(file, vertex_count);
  } catch (const std::bad_alloc&) {
    report(short_of_memory);
  } catch (const std::length_error&) {
    report(short_of_memory);
  }
  return std::nullopt;
}
