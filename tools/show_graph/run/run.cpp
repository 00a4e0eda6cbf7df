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
#include "console/terminal.h"
#include "console/writing_progress.h"
#include "drawing/dot_drawing.h"
#include "drawing/render.h"
#include "files/file_error.h"
#include "files/held_echo.h"
#include "files/names_file.h"
#include "files/output_guard.h"
#include "files/reading_progress.h"
#include "files/standard_input.h"
#include "files/whole_file_write.h"
#include "main.h"
#include "model/wording.h"
#include "page/html_page.h"
#include "plan/command_line.h"
#include "plan/memory_need.h"
#include "plan/run_plan.h"
#include "plan/start_vertex.h"
#include "text/exact_cost_lines.h"
#include "text/findings.h"
#include "text/passes_csv.h"
#include "text/passes_latex.h"
#include "text/passes_markdown.h"
#include "text/passes_table.h"
#include "text/paths.h"

namespace {

// Reads the file named `file`, standard input for "-", into `dj` and checks
// it in the same pass, showing on `p` how far it is. The vertex count echo is
// held back in `echo`, so that a fault found before the output begins leaves
// standard output empty; `source` keeps the input open for it.
verification read_quietly(graphe& dj, const std::string& file, progress& p, read_source& source, held_echo& echo,
                          std::string& why) {
  std::streambuf* const console = std::cout.rdbuf(&echo);
  verification v;
  try {
    v = read_showing_progress(dj, file, p, why, source);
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

// --verifier: the findings and their count, nothing else. A file that cannot
// be read is not checked: a fault like any other.
int check_only(const std::string& file, progress& p) {
  std::string why;
  const verification v = check_showing_progress(file, p, why);
  if (!v.ouvert) return cannot_read(file, why);
  // Compilers name standard input so in their findings.
  print_findings(v, file == kStandardInput ? "<stdin>" : file);
  return v.nbErreurs > 0 ? kStatusFound : 0;
}

// The lines the matrices take: a heading and a row per vertex, each.
uint64_t matrix_lines(const graphe& dj) { return 2 + 2 * static_cast<uint64_t>(std::max(dj.nbSommets, 0)); }

// The lines of the paths that print_costs_and_paths() adds: one per vertex
// reached.
uint64_t path_lines(const parcours& p) { return p.enterInGraph ? reached_count(p) : 0; }

// The lines print_exact_costs() prints.
uint64_t exact_lines(const cheminsExacts& exact, bool paths) {
  uint64_t lines = exact.sommets.size() + (exact.cycleNegatif.empty() ? 0 : 1);
  if (paths)
    lines += static_cast<uint64_t>(
        std::count_if(exact.sommets.begin(), exact.sommets.end(), [](const coutExact& c) { return c.borne; }));
  return lines;
}

// The DOT text of the drawing: of the best-path tree alone, or of the graph.
std::string drawing_of(bool tree, const run_model& m) { return tree ? dot_tree_drawing(m) : dot_drawing(m); }

// What the page shows of the drawing, or why it has none.
struct page_picture {
  std::string absent;  // why the page has no drawing
  bool tree = false;
};

// The page's drawing: the full one, or the tree with --arbre or where the
// full one is `refused` for its size.
page_picture page_choice(const command_line& cl, const parcours& paths, const std::string& refused) {
  page_picture page;
  page.tree = cl.tree || !refused.empty();
  page.absent = page.tree && !cl.tree ? tree_drawing_refusal(paths) : refused;
  if (!can_render()) page.absent = "cette version de show_graph ne sait pas dessiner (elle est faite sans Graphviz)";
  return page;
}

// Writes the page of --html, its drawing `page` made into `drawn` (null
// where it has none); returns false, after saying why, if it cannot.
bool write_page(const command_line& cl, const run_model& m, const page_picture& page, const picture* drawn) {
  page_drawing drawing;
  drawing.tree = page.tree;
  drawing.absent = page.absent;
  if (drawn != nullptr && drawn->drawn) drawing.svg = drawn->bytes;
  if (drawn != nullptr && !drawn->drawn) drawing.absent = "Graphviz n'a pas pu faire le dessin";
  const std::string text = html_page(m, drawing, cl.exercise ? page_kind::exercise : page_kind::demonstration);
  if (const std::string why = write_whole_file(*cl.html, text); !why.empty()) {
    report("impossible d'écrire le fichier " + quoted(*cl.html) + " : " + why);
    return false;
  }
  return true;
}

// Writes the drawings and the page asked for, of the run `m`; returns false
// if one of them was not made, each such fault said in one line. Graphviz
// lays out one drawing: the files' or, where those are refused, the page's
// tree.
bool draw(const command_line& cl, const graphe& dj, const run_model& m, progress& shown) {
  const bool files = draws_files(cl);
  const std::string refused = cl.tree ? tree_drawing_refusal(m.paths) : full_drawing_refusal(dj);
  bool made = true;
  std::string dot;
  if (files && !refused.empty()) {
    report(refused);
    made = false;
  } else if (files) {
    dot = drawing_of(cl.tree, m);
  }
  if (cl.dot && !dot.empty()) {
    if (const std::string why = write_whole_file(*cl.dot, dot); !why.empty()) {
      report("impossible d'écrire le fichier " + quoted(*cl.dot) + " : " + why);
      made = false;
    }
  }
  std::vector<picture> pictures;
  if (!dot.empty()) {
    if (cl.svg) pictures.push_back(picture{"svg", *cl.svg});
    if (cl.png) pictures.push_back(picture{"png", *cl.png});
  }
  page_picture page;
  if (cl.html) {
    page = page_choice(cl, m.paths, refused);
    // Where the files are drawn, their drawing is the page's.
    if (page.absent.empty()) {
      if (dot.empty()) dot = drawing_of(page.tree, m);
      pictures.push_back(picture{"svg", ""});  // the page's, last, with no file of its own
    }
  }
  if (!pictures.empty()) {
    progress_show(shown, progress_step::drawing, kDrawingText);
    render(dot, pictures);
  }
  for (const picture& p : pictures) {
    if (p.file.empty()) continue;  // the page's
    const std::string why = p.drawn ? write_whole_file(p.file, p.bytes) : "Graphviz n'a pas pu faire le dessin";
    if (!why.empty()) {
      report("impossible de dessiner dans le fichier " + quoted(p.file) + " : " + why);
      made = false;
    }
  }
  if (cl.html) made = write_page(cl, m, page, page.absent.empty() ? &pictures.back() : nullptr) && made;
  return made;
}

// The lines of the passes in the form `form`; the table is cut at the
// terminal's width where it goes to one, whole to a file or a pipe.
std::vector<std::string> passes_lines(const run_model& m, passes_form form) {
  switch (form) {
    case passes_form::table: return passes_table(m, output_is_terminal() ? output_width() : kWholeWidth);
    case passes_form::list: return passes_list(m);
    case passes_form::csv: return passes_csv(m);
    case passes_form::markdown: return passes_markdown(m);
    case passes_form::latex: return passes_latex(m);
    case passes_form::none: break;
  }
  return {};
}

// The name of the form `form` in the refusal of a table too big.
const char* form_title(passes_form form) {
  switch (form) {
    case passes_form::markdown: return "Markdown";
    case passes_form::latex: return "LaTeX";
    case passes_form::csv:
    case passes_form::table:
    case passes_form::list:
    case passes_form::none: break;
  }
  return "CSV";
}

// The run, its progress shown on `p`; `written` counts the lines of
// standard output, which the run tells how many to expect.
int run(const command_line& cl, graphe& dj, progress& p, counted_output& written) {
  if ((cl.svg || cl.png) && !can_render()) {
    return fail(
        "cette version de show_graph ne sait pas dessiner : --svg et --png demandent Graphviz (--dot reste possible)");
  }
  // Before anything is read or written: no output over the input, nor over a file of another kind.
  if (const std::string refusal = output_refusal(outputs_of(cl), cl.file); !refusal.empty()) return fail(refusal);
  if (cl.check) return check_only(cl.file, p);
  const start_vertex start = read_start(cl.start.value_or("0"));
  if (!start.integer) return fail("sommet de départ invalide " + quoted(*cl.start) + " (un entier est attendu)");

  read_source source;
  held_echo echo(source);
  std::string why;
  const verification v = read_quietly(dj, cl.file, p, source, echo, why);
  if (!v.ouvert) return cannot_read(cl.file, why);
  // Without a start given, a graph without vertices still shows what it has.
  const bool inside = start.fits && start.value >= 0 && start.value < dj.nbSommets;
  if (cl.start && !inside) return fail(start_outside_message(start, dj.nbSommets));
  if (const std::string refusal = too_big_for_memory(dj, usable_memory()); !refusal.empty()) return fail(refusal);
  if (cl.exercise && dj.nbSommets > kMaxExerciseVertices) {
    return fail("exercice refusé : le graphe a " + std::to_string(dj.nbSommets) + " sommets, un exercice en a " +
                std::to_string(kMaxExerciseVertices) + " au plus (--html seul en montre les étapes)");
  }
  std::optional<vertex_names> names;
  if (cl.names && !(names = load_vertex_names(*cl.names, dj.nbSommets))) return kStatusFailed;
  const run_plan plan = plan_run(cl, dj);
  if (passes_alone(plan.passes) && static_cast<std::size_t>(std::max(dj.nbSommets, 0)) > kMaxCsvVertices) {
    return fail(std::string("étapes en ") + form_title(plan.passes) + " refusées : le graphe a " +
                std::to_string(dj.nbSommets) + " sommets, un tableau en montre " + std::to_string(kMaxCsvVertices) +
                " au plus (--etapes=liste les montre toutes)");
  }
  if (v.nbErreurs + v.nbAvertissements > 0) {
    report("vérification " + checked_file(cl.file) + " : " + findings_summary(v));
  }

  // The lines to come: the echo and a cost line per vertex, and below, the
  // matrices and the paths where they are printed.
  if (plan.echo) {
    written.expected = echo.lines;
    write_held_echo(echo, v, std::cout);
  }
  if (plan.lines != cost_lines::none) written.expected += static_cast<uint64_t>(std::max(dj.nbSommets, 0));
  if (plan.matrices) {
    written.expected += matrix_lines(dj);
    matrice(dj);
    matriceAdj(dj);
    matriceVal(dj);
    printMatriceAdj(dj.matrixAdj, dj);
    printMatriceVal(dj.matrixVal, dj);
  } else if (plan.matrices_skipped) {
    report("matrices non affichées (" + std::to_string(dj.nbSommets) + " sommets, plus de " +
           std::to_string(kMaxMatrixVertices) + ")");
  }
  progress_show(p, progress_step::computing, kComputingText);
  // The best paths are computed once, for every output that shows them;
  // alone, djikstra prints them. The exact costs, a step that may last long
  // and says nothing as it goes, have their line drawn when due, whatever
  // they last.
  std::optional<run_model> m;
  if (plan.model) {
    m = make_run_model(dj, start.value, model_needs{plan.needs.passes, false});
    if (plan.needs.exact) {
      cheminsExacts exact;
      progress_during(p, progress_step::exact_costs, kExactCostsText,
                      [&] { exact = meilleursCheminsExacts(dj, start.value, plan.exact_budget); });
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
    m->source = cl.file;
    if (names) m->names = std::move(*names);
  }

  switch (plan.lines) {
    case cost_lines::module: djikstra(dj, start.value); break;
    case cost_lines::costs: print_costs(m->paths); break;
    case cost_lines::paths:
      written.expected += path_lines(m->paths);
      print_costs_and_paths(*m);
      break;
    case cost_lines::exact:
      written.expected += exact_lines(*m->exact, cl.paths);
      print_exact_costs(*m, cl.paths);
      break;
    case cost_lines::none: break;
  }
  if (plan.compare && m->exact_given_up) {
    report(dijkstra_not_compared());
  } else if (plan.compare) {
    if (const std::string errors = dijkstra_errors(*m); !errors.empty()) report(errors);
  } else if (plan.unchecked) {
    report(dijkstra_unchecked());
  }
  if (plan.passes != passes_form::none) {
    const std::vector<std::string> lines = passes_lines(*m, plan.passes);
    // Below the other results, the passes stand apart after an empty line.
    const bool apart = !passes_alone(plan.passes);
    if (!lines.empty()) {
      written.expected += (apart ? 1 : 0) + lines.size();
      if (apart) write_at_once("\n");
      for (const std::string& line : lines) write_at_once(line);
    }
  }
  if (plan.draws && !draw(cl, dj, *m, p)) return kStatusFailed;
  return 0;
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
