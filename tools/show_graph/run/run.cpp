#include "run/run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/output.h"
#include "console/progress.h"
#include "console/progress_during.h"
#include "console/progress_text.h"
#include "console/report.h"
#include "console/writing_progress.h"
#include "drawing/dot_drawing.h"
#include "drawing/render.h"
#include "files/description_export.h"
#include "files/file_error.h"
#include "files/graph_file.h"
#include "files/graph_format.h"
#include "files/held_echo.h"
#include "files/names_file.h"
#include "files/reading_progress.h"
#include "files/roads_given_twice.h"
#include "files/standard_input.h"
#include "files/whole_file_write.h"
#include "main.h"
#include "model/letter_names.h"
#include "model/roads_both_ways.h"
#include "model/target_bounds.h"
#include "model/wording.h"
#include "page/html_page.h"
#include "plan/command_line.h"
#include "plan/drawing_plan.h"
#include "plan/memory_need.h"
#include "plan/run_plan.h"
#include "plan/target_vertex.h"
#include "text/exact_cost_lines.h"
#include "text/findings.h"
#include "text/passes_csv.h"
#include "text/passes_latex.h"
#include "text/passes_list.h"
#include "text/passes_markdown.h"
#include "text/passes_table.h"
#include "text/paths.h"
#include "text/rounds_grid.h"
#include "text/rounds_list.h"
#include "text/target_lines.h"

namespace {

// Reads the file named `file`, standard input for "-", into `dj` and checks
// it in the same pass, showing on `p` how far it is. The vertex count echo is
// held back in `echo`, so that a fault found before the output begins leaves
// standard output empty; `source` keeps the input open for it.
verification read_quietly(graphe& dj, const std::string& file, progress& p, read_source& source, held_echo& echo,
                          std::string& why, const byte_watcher& watch) {
  std::streambuf* const console = std::cout.rdbuf(&echo);
  verification v;
  try {
    v = read_showing_progress(dj, file, p, why, source, watch);
  } catch (...) {
    std::cout.rdbuf(console);
    throw;
  }
  std::cout.rdbuf(console);
  return v;
}

// The file as the line of the check's findings names it.
std::string checked_file(const std::string& file) {
  return file == kStandardInput ? "de l'entrée standard" : "du fichier " + quoted(file);
}

int cannot_read(const std::string& file, const std::string& why) {
  if (file == kStandardInput) return fail("impossible de lire l'entrée standard");
  return fail("impossible de lire le fichier " + quoted(file) + " : " + why);
}

// What watches the bytes of a description file for the roads given both
// ways, where its arcs are roads (`roads`); nothing otherwise.
byte_watcher road_watcher(bool roads, arc_walk& walk) {
  if (!roads) return {};
  return [&walk](std::string_view bytes) { walk_bytes(walk, bytes); };
}

// Adds to `v` the roads that `walk` found given both ways.
void add_roads_given_twice(verification& v, arc_walk& walk) {
  end_walk(walk);
  add_findings(v, road_given_twice_findings(walk.arcs));
}

// --verifier: the findings and their count, nothing else, and where the
// arcs are roads (`roads`), the roads given both ways. A file that cannot
// be read is not checked: a fault like any other.
int check_only(const std::string& file, bool roads, progress& p) {
  std::string why;
  arc_walk walk;
  verification v = check_showing_progress(file, p, why, road_watcher(roads, walk));
  if (!v.ouvert) return cannot_read(file, why);
  if (roads) add_roads_given_twice(v, walk);
  // Compilers name standard input so in their findings.
  write_each(findings_lines(v, file == kStandardInput ? "<stdin>" : file));
  return v.nbErreurs > 0 ? kStatusFound : 0;
}

// The lines the matrices take: a heading and a row per vertex, each.
uint64_t matrix_lines(const graphe& dj) { return 2 + 2 * static_cast<uint64_t>(std::max(dj.nbSommets, 0)); }

// The lines of the paths that cost_and_path_lines() adds: one per vertex
// reached.
uint64_t path_lines(const parcours& p) { return p.enterInGraph ? reached_count(p) : 0; }

// The lines of the exact costs, with their paths or not.
uint64_t exact_lines(const cheminsExacts& exact, bool paths) {
  uint64_t lines = exact.sommets.size() + (exact.cycleNegatif.empty() ? 0 : 1);
  if (paths)
    lines += static_cast<uint64_t>(
        std::count_if(exact.sommets.begin(), exact.sommets.end(), [](const coutExact& c) { return c.borne; }));
  return lines;
}

// The DOT text of a drawing that shows `shows` of the run `m`.
std::string drawing_of(drawing_shows shows, const run_model& m) {
  return shows == drawing_shows::tree ? dot_tree_drawing(m) : dot_drawing(m);
}

// Writes the page of `plan` to `file`, its picture `drawn` (null where it
// has none) as `drawings` planned it; returns false, after saying why, if it
// cannot.
bool write_page(const run_plan& plan, const std::string& file, const run_model& m, const drawing_plan& drawings,
                const picture* drawn) {
  page_drawing drawing;
  drawing.tree = drawings.page_tree;
  drawing.absent = drawings.page_absent;
  if (drawn != nullptr && drawn->drawn) drawing.svg = drawn->bytes;
  if (drawn != nullptr && !drawn->drawn) drawing.absent = "Graphviz n'a pas pu faire le dessin";
  const std::string text = html_page(m, drawing, plan.page, plan.layout);
  if (const std::string why = write_whole_file(file, text); !why.empty()) {
    report("impossible d'écrire le fichier " + quoted(file) + " : " + why);
    return false;
  }
  return true;
}

// Writes the drawings and the page that `plan` asks for, of the run `m`, as
// `drawings` planned them; returns false if one of them was not made, each
// such fault said in one line. Graphviz lays out one drawing: the files' or,
// where those are refused, the page's tree.
bool draw(const run_plan& plan, const drawing_plan& drawings, const run_model& m, progress& shown) {
  const run_outputs& out = plan.outputs;
  bool made = true;
  if (!drawings.refusal.empty()) {
    report(drawings.refusal);
    made = false;
  }
  std::string dot;
  if (drawings.files != drawing_shows::nothing) dot = drawing_of(drawings.files, m);
  if (out.dot && !dot.empty()) {
    if (const std::string why = write_whole_file(*out.dot, dot); !why.empty()) {
      report("impossible d'écrire le fichier " + quoted(*out.dot) + " : " + why);
      made = false;
    }
  }
  std::vector<picture> pictures;
  if (!dot.empty()) {
    if (out.svg) pictures.push_back(picture{"svg", *out.svg});
    if (out.png) pictures.push_back(picture{"png", *out.png});
  }
  // Where the files are drawn, their drawing is the page's.
  if (drawings.page != drawing_shows::nothing) {
    if (dot.empty()) dot = drawing_of(drawings.page, m);
    pictures.push_back(picture{"svg", ""});  // the page's, last, with no file of its own
  }
  if (!pictures.empty()) {
    progress_show(shown, progress_step::drawing, kDrawingText);
    render(dot, pictures);
  }
  for (const picture& p : pictures) {
    if (p.file.empty()) continue;  // the page's
    const std::string why = p.drawn ? write_whole_file(p.file, p.bytes) : p.why_not;
    if (!why.empty()) {
      report("impossible de dessiner dans le fichier " + quoted(p.file) + " : " + why);
      made = false;
    }
  }
  if (out.page) {
    const picture* drawn = drawings.page != drawing_shows::nothing ? &pictures.back() : nullptr;
    made = write_page(plan, *out.page, m, drawings, drawn) && made;
  }
  return made;
}

// The lines of the passes in a form that a table's size bounds: `form`, a
// table cut at `width`.
std::vector<std::string> passes_lines(const run_model& m, passes_form form, std::size_t width) {
  switch (form) {
    case passes_form::table: return passes_table(m, width);
    case passes_form::csv: return passes_csv(m);
    case passes_form::markdown: return passes_markdown(m);
    case passes_form::latex: return passes_latex(m);
    case passes_form::list:
    case passes_form::none: break;
  }
  return {};
}

// The lines of Bellman-Ford's rounds of `m` in the form `form`, a table cut
// at `width`.
std::vector<std::string> rounds_lines(const run_model& m, passes_form form, std::size_t width) {
  switch (form) {
    case passes_form::table: return grid_table(grid_of_rounds(m), rounds_legend(m), width);
    case passes_form::csv: return rounds_csv(m);
    case passes_form::markdown: return grid_markdown(grid_of_rounds(m), rounds_legend(m));
    case passes_form::latex: return grid_latex(grid_of_rounds(m), rounds_legend(m), "les tours de Bellman-Ford");
    case passes_form::list: return {rounds_list(m)};
    case passes_form::none: break;
  }
  return {};
}

// Writes the passes of `m` in the form of `plan`, the list a block of passes
// at a time; `written` is told how many lines come.
void write_passes(const run_plan& plan, const run_model& m, counted_output& written) {
  // Below the other results, the passes stand apart after an empty line.
  const bool apart = !passes_alone(plan.passes);
  if (plan.rounds) {
    const std::vector<std::string> lines = rounds_lines(m, plan.passes, plan.table_width);
    if (lines.empty()) return;
    // The list comes as one piece of many lines.
    for (const std::string& piece : lines)
      written.expected += static_cast<uint64_t>(std::count(piece.begin(), piece.end(), '\n'));
    written.expected += apart ? 1 : 0;
    if (apart) write_at_once("\n");
    write_each(lines);
    return;
  }
  if (plan.passes == passes_form::list) {
    list_place at = list_start(m);
    if (at.ended) return;
    written.expected += (apart ? 1 : 0) + passes_list_lines(m);
    if (apart) write_at_once("\n");
    while (!at.ended) write_lines(passes_list_part(m, at, kBlockItems));
    return;
  }
  const std::vector<std::string> lines = passes_lines(m, plan.passes, plan.table_width);
  if (lines.empty()) return;
  written.expected += (apart ? 1 : 0) + lines.size();
  if (apart) write_at_once("\n");
  write_each(lines);
}

// Writes the graph `dj` read from `source` to `file` as a description file,
// with its names file where it has `names`; false after saying why where a
// file cannot be written.
bool export_read_graph(const std::string& file, const std::string& source, const graphe& dj,
                       const vertex_names& names) {
  const export_fault fault = export_graph(file, dj, names, export_label(source));
  if (fault.why.empty()) return true;
  report("impossible d'écrire le fichier " + quoted(fault.file) + " : " + fault.why);
  return false;
}

// The run of `cl`, its progress shown on `p`; `written` counts the lines of
// standard output, which the run tells how many to expect. The command line
// is read by the plan alone.
int run(const command_line& cl, graphe& dj, progress& p, counted_output& written) {
  run_plan plan;
  if (const std::string refusal = plan_command_line(cl, plan); !refusal.empty()) return fail(refusal);
  if (plan.check_only) {
    return plan.format == graph_format::description ? check_only(plan.file, plan.both_ways, p)
                                                    : check_other_graph(plan.file, plan.format, plan.places, p);
  }

  read_source source;
  held_echo echo(source);
  std::string why;
  verification v;
  std::optional<other_graph> other;
  if (plan.format == graph_format::description) {
    arc_walk walk;
    v = read_quietly(dj, plan.file, p, source, echo, why, road_watcher(plan.both_ways, walk));
    if (!v.ouvert) return cannot_read(plan.file, why);
    if (plan.both_ways) add_roads_given_twice(v, walk);
  } else {
    other = read_other_graph(plan.file, plan.format, plan.places, dj, p);
    if (!other) return kStatusFailed;
    v = std::move(other->verdict);
  }
  // The roads both ways are in the record before the plan weighs it: the
  // module's lines, the limits and the memory are those of both directions.
  std::vector<std::size_t> other_way;
  if (plan.both_ways) other_way = add_return_arcs(dj);
  if (const std::string refusal = plan_graph(plan, dj); !refusal.empty()) return fail(refusal);
  std::optional<vertex_names> names;
  if (plan.names && !(names = load_vertex_names(*plan.names, dj.nbSommets))) return kStatusFailed;
  if (other) names = std::move(other->names);
  if (plan.letters) {
    if (!names) names.emplace();
    names->names = letter_names(static_cast<std::size_t>(std::max(dj.nbSommets, 0))).names;
  }
  const vertex_names no_names;
  if (plan.target) {
    const std::string refusal = find_target(*plan.target, dj.nbSommets, names ? *names : no_names, plan.target_vertex);
    if (!refusal.empty()) return fail(refusal);
  }
  if (v.nbErreurs + v.nbAvertissements > 0) {
    report("vérification " + checked_file(plan.file) + " : " + findings_summary(v));
  }
  const int32_t start = plan.start.value;
  const auto vertices = static_cast<std::size_t>(std::max(dj.nbSommets, 0));
  progress_show(p, progress_step::computing, kComputingText);
  // The best paths are computed once, for every output that shows them;
  // alone, djikstra prints them. The exact costs, a step that may last long
  // and says nothing as it goes, have their line drawn when due, whatever
  // they last.
  // --vers: the search stops at its vertex, led there by the places where
  // the graph has them.
  std::optional<trajet> to_target;
  if (plan.lines == cost_lines::target) {
    const std::vector<int64_t> bounds =
        names ? target_bounds(dj, names->places, plan.target_vertex) : std::vector<int64_t>{};
    to_target = meilleurCheminVers(dj, start, plan.target_vertex, bounds);
  }
  std::optional<run_model> m;
  if (plan.model) {
    m = make_run_model(dj, start, model_needs{plan.needs.passes, false});
    if (plan.needs.exact) {
      cheminsExacts exact;
      progress_during(p, progress_step::exact_costs, kExactCostsText,
                      [&] { exact = meilleursCheminsExacts(dj, start, plan.exact_budget); });
      // Past its budget the comparison is left out; --bellman-ford has none.
      if (exact.complet) {
        set_exact_costs(*m, std::move(exact));
      } else {
        m->exact_given_up = true;
      }
    }
  }
  if (m) {
    m->verdict = v;
    m->source = plan.file;
    if (names) m->names = std::move(*names);
    m->other_way = std::move(other_way);
    m->name_ties = plan.name_ties;
    if (plan.rounds) m->rounds = cost_rounds_of(dj, start);
    m->comparison_note = m->exact_given_up ? dijkstra_not_compared() : plan.unchecked_note;
  }
  // Weighed again with what the model holds and the counts of its passes,
  // before the first line.
  if (m) {
    if (const std::string refusal = too_big_for_memory(dj, plan, &*m); !refusal.empty()) return fail(refusal);
  }

  // The graph as read, once the run is sure to go on, before the lines; its
  // names where the model has them, not copied.
  const vertex_names& names_read = m ? m->names : names ? *names : no_names;
  const bool exported = !plan.exported || export_read_graph(*plan.exported, plan.file, dj, names_read);

  // The lines to come: the echo and a cost line per vertex, and below, the
  // matrices and the paths where they are printed.
  if (plan.echo && other) {
    // The line lecture() prints for the description file of this graph.
    written.expected = 1;
    write_at_once(" Nombre de sommet : " + std::to_string(dj.nbSommets) + "\n");
  } else if (plan.echo) {
    written.expected = echo.lines;
    write_held_echo(echo, v, std::cout);
  }
  if (to_target) {
    written.expected += to_target->etat == etatChemin::absent ? 1 : 2;
  } else if (plan.lines != cost_lines::none) {
    written.expected += static_cast<uint64_t>(std::max(dj.nbSommets, 0));
  }
  if (plan.matrices) {
    written.expected += matrix_lines(dj);
    matrice(dj);
    matriceAdj(dj);
    matriceVal(dj);
    printMatriceAdj(dj.matrixAdj, dj);
    printMatriceVal(dj.matrixVal, dj);
  } else if (!plan.matrices_note.empty()) {
    report(plan.matrices_note);
  }
  switch (plan.lines) {
    case cost_lines::module:
      // A terminal shows each line as it comes; a file or a pipe takes them in blocks.
      if (lines_flushed()) {
        djikstra(dj, start);
      } else {
        djikstraSur(dj, start, std::cout);
      }
      break;
    case cost_lines::costs:
      write_blocks(vertices, [&](std::size_t first, std::size_t last) { return cost_lines(*m, first, last); });
      break;
    case cost_lines::paths:
      written.expected += path_lines(m->paths);
      write_blocks(vertices, [&](std::size_t first, std::size_t last) { return cost_and_path_lines(*m, first, last); });
      break;
    case cost_lines::exact:
    case cost_lines::exact_paths: {
      const bool paths = plan.lines == cost_lines::exact_paths;
      written.expected += exact_lines(*m->exact, paths);
      write_blocks(vertices, [&](std::size_t first, std::size_t last) {
        return paths ? exact_cost_and_path_lines(*m, first, last) : exact_cost_lines(*m, first, last);
      });
      write_lines(negative_cycle_line(*m));
      break;
    }
    case cost_lines::target: write_lines(target_lines(*to_target, plan.target_vertex, names_read)); break;
    case cost_lines::none: break;
  }
  if (const std::string& note = m ? m->comparison_note : plan.unchecked_note; !note.empty()) {
    report(note);
  } else if (plan.compare) {
    if (const std::string errors = dijkstra_errors(*m); !errors.empty()) report(errors);
  }
  if (plan.passes != passes_form::none) write_passes(plan, *m, written);
  if (writes_files(plan.outputs) && !draw(plan, plan_drawings(plan, *m), *m, p)) return kStatusFailed;
  return exported ? 0 : kStatusFailed;
}

// Gives std::cout the buffer `to`, keeping its state: a write that failed
// before must still fail the run.
void set_output_buffer(std::streambuf* to) {
  const std::ios::iostate state = std::cout.rdstate();
  std::cout.rdbuf(to);
  std::cout.setstate(state);
}

void end_progress(progress& p, std::streambuf* console) {
  set_output_buffer(console);
  progress_erase(p);
  set_report_progress(nullptr);
}

}  // namespace

int run_show_graph(const command_line& cl, graphe& dj) {
  progress p = standard_error_progress();
  std::streambuf* const console = std::cout.rdbuf();
  counted_output written(*console, p);
  // The lines are counted only for a line that shows them.
  if (p.out != nullptr) set_output_buffer(&written);
  set_report_progress(&p);
  int status = 0;
  try {
    status = run(cl, dj, p, written);
  } catch (...) {
    end_progress(p, console);
    throw;
  }
  end_progress(p, console);
  return status;
}
