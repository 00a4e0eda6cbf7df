// Reads the input as a table of roads, as a DIMACS graph and as the
// coordinates of a DIMACS graph, and checks what holds whatever the bytes:
// every arc read joins two vertices of the graph, the towns are named and
// placed each once, the findings are counted and kept in file order and
// within their bound; and where a reading finds no error, the graph
// written back as a description file reads back, through lectureVerifiee(),
// into the same record without a finding but warnings on values. The first
// byte picks the vertex count the coordinates are read for; the rest is the
// file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console_capture.h"
#include "files/description_export.h"
#include "files/dimacs.h"
#include "files/road_csv.h"
#include "main.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

void check_findings(const format_findings& f) {
  check(f.listed.size() <= kMaxFormatFindings);
  check(f.listed.size() <= f.errors + f.warnings);
  uint64_t errors = 0;
  for (const format_finding& finding : f.listed) {
    errors += finding.error ? 1 : 0;
    check(!finding.message.empty());
    check(finding.line > 0 ? finding.column > 0 : finding.column == 0);
  }
  if (f.listed.size() == f.errors + f.warnings) check(errors == f.errors);
}

// Both ends of every arc of `dj` within its vertices.
void check_arcs(const graphe& dj) {
  check(dj.Initial.size() == dj.Val.size() && dj.Val.size() == dj.Term.size());
  for (std::size_t k = 0; k < dj.Initial.size(); ++k) {
    check(dj.Initial[k] >= 0 && dj.Initial[k] < dj.nbSommets);
    check(dj.Term[k] >= 0 && dj.Term[k] < dj.nbSommets);
  }
}

// The description that write_description() makes of `dj` reads back into
// the same record.
void check_round_trip(const graphe& dj) {
  std::FILE* const out = std::tmpfile();
  if (out == nullptr) return;
  check(write_description(out, dj, "fuzz"));
  std::string text;
  std::rewind(out);
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, got);
  std::fclose(out);
  std::istringstream in(text);
  graphe back;
  console_buf sink(console_buf::keeps::counts);
  verification v;
  {
    const cout_redirect quiet(&sink);
    v = lectureVerifiee(back, in);
  }
  check(v.ouvert && v.nbErreurs == 0);
  check(back.nbSommets == dj.nbSommets && back.nbArcs == dj.nbArcs);
  check(back.Initial == dj.Initial && back.Val == dj.Val && back.Term == dj.Term);
  liberer(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int32_t placed = data[0] % 8;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    std::istringstream in(text);
    graphe dj;
    const format_reading r = read_road_csv(in, dj);
    check_findings(r.findings);
    check_arcs(dj);
    check(static_cast<std::size_t>(dj.nbSommets) == r.names.names.size());
    check(r.names.places.empty() || r.names.places.size() == r.names.names.size());
    for (const std::string& name : r.names.names) check(!name.empty());
    if (r.findings.errors == 0) {
      check(dj.nbArcs == static_cast<int32_t>(dj.Initial.size()));
      check_round_trip(dj);
    }
  }
  {
    std::istringstream in(text);
    graphe dj;
    const format_reading r = read_dimacs_graph(in, dj);
    check_findings(r.findings);
    check_arcs(dj);
    for (std::size_t i = 1; i < r.findings.listed.size(); ++i) {
      const int64_t before = r.findings.listed[i - 1].line;
      const int64_t after = r.findings.listed[i].line;
      check(after <= 0 || (before > 0 && before <= after));
    }
    if (r.findings.errors == 0) {
      check(dj.nbArcs == static_cast<int32_t>(dj.Initial.size()));
      check_round_trip(dj);
    }
  }
  {
    std::istringstream in(text);
    const format_reading r = read_dimacs_places(in, placed);
    check_findings(r.findings);
    check(r.names.places.size() == static_cast<std::size_t>(placed));
  }
  return 0;
}
