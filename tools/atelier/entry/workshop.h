// What the workshop's page, graphe.html, asks of the module and of
// show_graph's model of a run, each from the texts of a description file and
// of its names file as the page holds them: the check's findings as
// `show_graph --verifier` words them, the module's own lines, the drawing in
// the DOT language and the page that `show_graph --html` writes. Each call
// reads the texts again: the page holds no graph of its own, so that what it
// shows is what the console program computes on the same file.
#pragma once

#include <cstdint>
#include <string>

// What the page shows of a run, or why there is none.
struct workshop_page {
  std::string html;     // the page of show_graph --html, empty where refused
  std::string refusal;  // the line that refuses the run, in show_graph's words; empty if none
};

// workshop_findings()
//
// The lines of `show_graph --verifier FILE` on a file named `file` that
// holds `text`: each finding in the form compilers use, then their counts,
// each line ended by a line end; then, where `names` is not empty, the
// findings of the names file `names_file` holding it, as --noms says them.
std::string workshop_findings(const std::string& text, const std::string& file, const std::string& names,
                              const std::string& names_file);

// workshop_module_lines()
//
// What the module prints for `text` read by lecture(): the vertex count
// echo, the adjacency and value matrices up to the number of vertices that
// show_graph prints them for, and djikstra()'s line per vertex from `start`
// where it lies in the graph.
std::string workshop_module_lines(const std::string& text, int32_t start);

// workshop_drawing()
//
// The drawing of the graph of `text`, its names `names`, with its best paths
// from `start`, in the DOT language, as show_graph --dot draws it; empty
// where the graph is too big to draw or the run is refused.
std::string workshop_drawing(const std::string& text, const std::string& names, int32_t start);

// workshop_html()
//
// The page that `show_graph --html` (with `exercise`, --exercice) writes for
// the file named `file` holding `text`, its names `names` from the file named
// `names_file`, from `start`, with
// `svg`, the SVG that Graphviz drew of workshop_drawing(), for its drawing
// (empty: no drawing). Refused, as show_graph refuses it, for a start
// outside the graph, an exercise of more vertices than one asks, or errors
// in the names.
workshop_page workshop_html(const std::string& text, const std::string& file, const std::string& names,
                            const std::string& names_file, int32_t start, const std::string& svg, bool exercise);

// workshop_graph()
//
// The graph of `text` and its names `names` as the page's drawing shows it,
// in JSON: {"etiquette": the file's first word, "sommets": the vertex count
// (0 where it is not above 0), "noms": per vertex its name, "" for none,
// "initiaux", "valeurs", "terminaux": per arc read, in file order}. Names
// with mistakes are left out.
std::string workshop_graph(const std::string& text, const std::string& names);

// workshop_description()
//
// The description file and the names file of the graph `graph`, JSON of
// the form workshop_graph() gives, as {"texte": ..., "noms": ...}: "LABEL
// N", "nb_arc M", "graphe", a line "initial value terminal" per arc, "FIN",
// each line ended by LF, so that lecture() reads back the same graph; and a
// line "V<TAB>NAME" per vertex named, nothing where none is. Where `graph`
// is no such JSON, {"texte": "", "noms": ""}.
std::string workshop_description(const std::string& graph);

// workshop_classroom()
//
// The description file and the names file, as workshop_description() gives
// them, of the classroom graph of `seed` (make_classroom_graph()): towns A,
// B, ..., labelled "graine" and the seed.
std::string workshop_classroom(uint32_t seed);
