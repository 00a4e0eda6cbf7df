#include "entry/workshop.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "drawing/dot_drawing.h"
#include "main.h"
#include "model/classroom_graph.h"
#include "model/run_model.h"
#include "model/vertex_names.h"
#include "model/wording.h"
#include "page/html_page.h"
#include "plan/limits.h"
#include "plan/start_vertex.h"
#include "text/exact_cost_lines.h"
#include "text/findings.h"

namespace {

// Runs `work` with standard output going to the text it returns: the module
// prints its lines there, and lecture's echo is not the page's to show.
template <typename Work>
std::string printed_by(Work work) {
  std::ostringstream out;
  std::streambuf* const console = std::cout.rdbuf(out.rdbuf());
  try {
    work();
  } catch (...) {
    std::cout.rdbuf(console);
    throw;
  }
  std::cout.rdbuf(console);
  return out.str();
}

// Reads `text` into `dj` as a description file, checking it on the way.
verification read_text(graphe& dj, const std::string& text) {
  std::istringstream in(text);
  verification v;
  printed_by([&] { v = lectureVerifiee(dj, in); });
  return v;
}

// The names and places of `names` for a graph of `vertex_count` vertices.
names_reading read_names(const std::string& names, int32_t vertex_count) {
  if (names.empty()) return {};
  std::istringstream in(names);
  return read_vertex_names(in, vertex_count);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

uint64_t considered_arcs(const graphe& dj) {
  uint64_t count = 0;
  for (std::size_t k = 0; k < nombreArcsLus(dj); ++k) count += arcConsidere(dj, k);
  return count;
}

// The model that show_graph --html makes of `dj` from `start`: its passes,
// and where a value is negative the exact costs beside Dijkstra's, within
// the work the default run gives them.
run_model page_model(const graphe& dj, int32_t start) {
  run_model m = make_run_model(dj, start, model_needs{true, false});
  if (!has_negative_value(dj)) return m;
  const uint64_t arcs = considered_arcs(dj);
  if (arcs > kMaxComparedArcs) {
    m.comparison_note = dijkstra_unchecked(kMaxComparedArcs);
    return m;
  }
  const uint64_t budget = kComparisonOffersPerArc * (static_cast<uint64_t>(std::max(dj.nbSommets, 0)) + arcs);
  cheminsExacts exact = meilleursCheminsExacts(dj, start, budget);
  if (exact.complet) {
    set_exact_costs(m, std::move(exact));
  } else {
    m.exact_given_up = true;
    m.comparison_note = dijkstra_not_compared();
  }
  return m;
}

bool start_inside(const graphe& dj, int32_t start) { return start >= 0 && start < dj.nbSommets; }

// Whether show_graph draws the whole of `dj`.
bool drawable(const graphe& dj) { return dj.nbSommets <= kMaxDrawnVertices && drawn_arcs(dj) <= kMaxDrawnArcs; }

// JSON text of `j`, a text that is not UTF-8 written with U+FFFD in its
// place rather than refused.
std::string dumped(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The member `key` of `j` where it is an integer of 32 bits.
std::optional<int32_t> int32_of(const nlohmann::json& j, const char* key) {
  const auto field = j.find(key);
  if (field == j.end() || !field->is_number_integer()) return std::nullopt;
  const auto wide = field->get<int64_t>();
  if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(wide);
}

// The member `key` of `j` into `out` where it is an array of integers of
// 32 bits.
bool int32s_of(const nlohmann::json& j, const char* key, std::vector<int32_t>& out) {
  const auto field = j.find(key);
  if (field == j.end() || !field->is_array()) return false;
  for (const nlohmann::json& item : *field) {
    if (!item.is_number_integer()) return false;
    const auto wide = item.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    out.push_back(static_cast<int32_t>(wide));
  }
  return true;
}

}  // namespace

std::string workshop_findings(const std::string& text, const std::string& file, const std::string& names,
                              const std::string& names_file) {
  std::istringstream in(text);
  const verification v = verifier(in);
  std::string lines = joined(findings_lines(v, file));
  if (names.empty()) return lines;
  graphe dj;
  read_text(dj, text);
  const names_reading r = read_names(names, dj.nbSommets);
  return lines + joined(names_finding_lines(r, names_file));
}

std::string workshop_module_lines(const std::string& text, int32_t start) {
  graphe dj;
  std::istringstream in(text);
  std::string lines = printed_by([&] {
    lectureVerifiee(dj, in);
    if (dj.nbSommets <= kMaxMatrixVertices) {
      matrice(dj);
      matriceAdj(dj);
      matriceVal(dj);
      printMatriceAdj(dj.matrixAdj, dj);
      printMatriceVal(dj.matrixVal, dj);
    }
    if (start_inside(dj, start)) djikstra(dj, start);
  });
  liberer(dj);
  return lines;
}

std::string workshop_drawing(const std::string& text, const std::string& names, int32_t start) {
  graphe dj;
  read_text(dj, text);
  if (!start_inside(dj, start) || !drawable(dj)) return "";
  names_reading r = read_names(names, dj.nbSommets);
  if (r.found > 0) return "";
  run_model m = page_model(dj, start);
  m.names = std::move(r.names);
  return dot_drawing(m);
}

workshop_page workshop_html(const std::string& text, const std::string& file, const std::string& names,
                            const std::string& names_file, int32_t start, const std::string& svg, bool exercise) {
  graphe dj;
  const verification v = read_text(dj, text);
  workshop_page page;
  if (dj.nbSommets > 0 && !start_inside(dj, start)) {
    page.refusal = start_outside_message(read_start(std::to_string(start)), dj.nbSommets);
    return page;
  }
  if (exercise && dj.nbSommets > kMaxExerciseVertices) {
    page.refusal = "exercice refusé : le graphe a " + std::to_string(dj.nbSommets) + " sommets, un exercice en a " +
                   std::to_string(kMaxExerciseVertices) + " au plus (la démonstration en montre les étapes)";
    return page;
  }
  names_reading r = read_names(names, dj.nbSommets);
  if (r.found > 0) {
    const uint64_t unlisted = r.found - r.findings.size();
    page.refusal = "fichier des noms " + quoted(names_file) + " refusé : " + counted(r.found, "erreur") +
                   (unlisted > 0 ? " (" + counted(unlisted, "non listée") + ")" : "");
    return page;
  }
  run_model m = page_model(dj, start);
  m.verdict = v;
  m.source = file;
  m.names = std::move(r.names);
  page_drawing drawing;
  drawing.svg = svg;
  if (svg.empty()) drawing.absent = drawable(dj) ? "le dessin n'a pas pu être fait" : "le graphe est trop grand";
  page.html = html_page(m, drawing, exercise ? page_kind::exercise : page_kind::demonstration,
                        dj.nbSommets <= kMaxTableVertices ? page_layout::table : page_layout::list);
  return page;
}

std::string workshop_graph(const std::string& text, const std::string& names) {
  graphe dj;
  read_text(dj, text);
  std::istringstream words(text);
  std::string label;
  words >> label;
  const int32_t n = std::max(dj.nbSommets, 0);
  names_reading r = read_names(names, n);
  std::vector<std::string> shown(static_cast<std::size_t>(n));
  if (r.found == 0) {
    for (std::size_t v = 0; v < r.names.names.size() && v < shown.size(); ++v) shown[v] = r.names.names[v];
  }
  const nlohmann::json graph = {{"etiquette", label},     {"sommets", n},      {"noms", shown},
                                {"initiaux", dj.Initial}, {"valeurs", dj.Val}, {"terminaux", dj.Term}};
  return dumped(graph);
}

std::string workshop_description(const std::string& graph) {
  const nlohmann::json parsed = nlohmann::json::parse(graph, nullptr, false);
  nlohmann::json files = {{"texte", ""}, {"noms", ""}};
  std::vector<int32_t> initial;
  std::vector<int32_t> value;
  std::vector<int32_t> term;
  std::vector<std::string> shown;
  if (!parsed.is_object() || !int32_of(parsed, "sommets") || !int32s_of(parsed, "initiaux", initial) ||
      !int32s_of(parsed, "valeurs", value) || !int32s_of(parsed, "terminaux", term) || initial.size() != value.size() ||
      initial.size() != term.size()) {
    return dumped(files);
  }
  const auto n = *int32_of(parsed, "sommets");
  const auto label_field = parsed.find("etiquette");
  std::string label = label_field != parsed.end() && label_field->is_string() ? label_field->get<std::string>() : "";
  if (label.empty() || label.find_first_of(" \t\r\n") != std::string::npos) label = "atelier";
  std::string text = label + " " + std::to_string(n) + "\nnb_arc " + std::to_string(initial.size()) + "\ngraphe\n";
  for (std::size_t k = 0; k < initial.size(); ++k) {
    text += std::to_string(initial[k]) + " " + std::to_string(value[k]) + " " + std::to_string(term[k]) + "\n";
  }
  files["texte"] = text + "FIN\n";
  std::string lines;
  const auto names_field = parsed.find("noms");
  if (names_field != parsed.end() && names_field->is_array()) {
    for (std::size_t v = 0; v < names_field->size(); ++v) {
      const nlohmann::json& name = (*names_field)[v];
      if (name.is_string() && !name.get<std::string>().empty()) {
        lines += std::to_string(v) + "\t" + name.get<std::string>() + "\n";
      }
    }
  }
  files["noms"] = lines;
  return dumped(files);
}

std::string workshop_classroom(uint32_t seed) {
  const classroom_graph made = make_classroom_graph(seed);
  const graphe& dj = made.graph;
  const nlohmann::json graph = {{"etiquette", "graine_" + std::to_string(seed)},
                                {"sommets", dj.nbSommets},
                                {"noms", made.names.names},
                                {"initiaux", dj.Initial},
                                {"valeurs", dj.Val},
                                {"terminaux", dj.Term}};
  return workshop_description(dumped(graph));
}
