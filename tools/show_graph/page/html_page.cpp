#include "page/html_page.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "drawing/dot_drawing.h"
#include "files/standard_input.h"
#include "model/pass_questions.h"
#include "model/wording.h"
#include "page/html_text.h"
#include "page/page_assets.h"
#include "page/page_svg.h"
#include "text/exact_cost_lines.h"
#include "text/findings.h"
#include "text/passes_grid.h"
#include "text/passes_list.h"
#include "text/passes_table.h"

namespace {

std::string number(int64_t n) { return std::to_string(n); }
std::string number(std::size_t n) { return std::to_string(n); }

// A cost in the page's JSON: a number, or a string where a script's numbers,
// doubles, would not hold it exactly (the script only shows it).
std::string json_cost(int64_t cost) {
  constexpr int64_t kExact = int64_t{1} << 53;
  const std::string text = std::to_string(cost);
  return cost > kExact || cost < -kExact ? "\"" + text + "\"" : text;
}

// "1 coût baisse", "2 coûts baissent", "aucun coût ne baisse".
std::string falls_text(std::size_t falls) {
  if (falls == 0) return "aucun coût ne baisse";
  return number(falls) + (falls == 1 ? " coût baisse" : " coûts baissent");
}

// What the pass `view` shows does, in one sentence.
std::string pass_summary(const run_model& m, const pass_view& view) {
  if (view.pass == 0) return "Étape 0 : le départ " + vertex_label(m, m.start) + " est fixé, de coût 0.";
  const etape& e = m.passes[view.pass - 1];
  std::string text = "Étape " + number(view.pass) + " : on développe " + vertex_label(m, e.developpe) + " ; " +
                     falls_text(e.baisses.size()) + " ; ";
  text += e.choisi < 0 ? "il ne reste aucun sommet à fixer." : "on fixe " + vertex_label(m, e.choisi) + ".";
  return text;
}

// The vertices that no path reaches, named at the last pass: "Le sommet 3
// n'est atteint par aucun chemin depuis 0.", the first ten of many, by
// their names where the run has names.
std::string unreached_text(const run_model& m) {
  std::vector<std::size_t> absent;
  for (std::size_t v = 0; v < m.paths.chemin.size(); ++v) {
    if (!is_reached(m.paths, v)) absent.push_back(v);
  }
  if (absent.empty()) return "";
  const std::string from = " depuis " + vertex_label(m, m.start) + ".";
  if (absent.size() == 1) return "Le sommet " + vertex_label(m, absent[0]) + " n'est atteint par aucun chemin" + from;
  constexpr std::size_t kNamed = 10;
  std::string names;
  const std::size_t named = std::min(absent.size(), kNamed);
  for (std::size_t i = 0; i < named; ++i) {
    names += (i == 0 ? "" : i + 1 == named && named == absent.size() ? " et " : ", ") + vertex_label(m, absent[i]);
  }
  if (named < absent.size()) {
    return number(absent.size()) + " sommets ne sont atteints par aucun chemin" + from.substr(0, from.size() - 1) +
           " : " + names + ", …";
  }
  return "Les sommets " + names + " ne sont atteints par aucun chemin" + from;
}

// What the pass `view` shows does, in one sentence; at the last pass, the
// vertices that no path reaches after it.
std::string pass_sentence(const run_model& m, const pass_view& view) {
  std::string text = pass_summary(m, view);
  if (view.pass > 0 && view.pass == last_pass(m)) {
    if (const std::string absent = unreached_text(m); !absent.empty()) text += " " + absent;
  }
  return text;
}

// What the page says of negative values at the last pass: where Dijkstra's
// costs are not the best ones and what these are, or that a cycle of
// negative total makes best costs meaningless; nothing without negative
// values.
std::vector<std::string> negative_lines(bool negative, const run_model& m) {
  std::vector<std::string> lines;
  if (!negative) return lines;
  if (!m.exact) return m.comparison_note.empty() ? lines : std::vector<std::string>{m.comparison_note + "."};
  if (!m.exact->cycleNegatif.empty()) return {dijkstra_errors(m) + "."};
  if (m.differences.empty()) {
    return {"Malgré les valeurs négatives, les coûts de la méthode de Dijkstra sont ici les meilleurs."};
  }
  lines.push_back(m.differences.size() == 1
                      ? std::string("Avec des valeurs négatives, 1 coût de la méthode de Dijkstra n'est pas le "
                                    "meilleur :")
                      : "Avec des valeurs négatives, " + number(m.differences.size()) +
                            " coûts de la méthode de Dijkstra ne sont pas les meilleurs :");
  constexpr std::size_t kShown = 20;
  for (std::size_t i = 0; i < m.differences.size() && i < kShown; ++i) {
    lines.push_back(cost_difference_sentence(m, m.differences[i]));
  }
  if (m.differences.size() > kShown) lines.emplace_back("…");
  return lines;
}

// A cost in the page's JSON, null for none: a cost of -1 that an arc gave
// is one, as djikstra() prints it.
std::string json_cost_or_none(int64_t cost, bool known) { return known ? json_cost(cost) : "null"; }

// A cost in the page's JSON, null for -1, the module's "none".
std::string json_cost_or_none(int64_t cost) { return json_cost_or_none(cost, cost != -1); }

std::string json_arc(std::size_t arc) { return arc == kNoTreeArc ? std::string("-1") : number(arc); }

// What pass `q` asks in an exercise, for the script to check answers
// against: the vertex expanded and its cost, its offers as six numbers each
// (vertex, cost before or null, least value of its arcs to it, the cost
// through it, 1 if the cost fell, cost after or null), the candidates of the
// choice with their costs, and the vertex chosen (-1: none).
std::string question_json(const pass_question& q) {
  std::string json =
      "{\"developpe\":" + number(int64_t{q.expanded}) + ",\"cout\":" + json_cost(q.expanded_cost) + ",\"offres\":[";
  for (std::size_t i = 0; i < q.offers.size(); ++i) {
    const pass_offer& o = q.offers[i];
    json += std::string(i > 0 ? "," : "") + number(int64_t{o.sommet}) + "," + json_cost_or_none(o.before) + "," +
            json_cost(o.value) + "," + json_cost(o.through) + "," + (o.falls ? "1" : "0") + "," +
            json_cost_or_none(o.after);
  }
  json += "],\"candidats\":[";
  for (std::size_t i = 0; i < q.candidates.size(); ++i) {
    json += std::string(i > 0 ? "," : "") + number(int64_t{q.candidates[i]}) + "," + json_cost(q.candidate_costs[i]);
  }
  return json + "],\"choisi\":" + number(int64_t{q.chosen}) + "}";
}

// The rows of the passes as the page fills them in, pass by pass: the cells
// of the table, or the blocks of the list.
struct passes_rows {
  bool table = false;
  passes_grid grid;
  std::vector<std::string> blocks;
};

passes_rows rows_of(const run_model& m, page_layout layout) {
  passes_rows rows;
  rows.table = layout == page_layout::table;
  if (rows.table) {
    rows.grid = grid_of_passes(m);
  } else {
    rows.blocks = passes_list_blocks(m);
  }
  return rows;
}

// The row of pass `pass` in the page's JSON: its cells and the positions of
// those of settled vertices, or its block.
std::string row_json(const passes_rows& rows, std::size_t pass) {
  if (!rows.table) return pass < rows.blocks.size() ? ",\"bloc\":\"" + json_text(rows.blocks[pass]) + "\"" : "";
  if (pass >= rows.grid.rows.size()) return "";
  const std::vector<grid_cell>& cells = rows.grid.rows[pass];
  std::string texts;
  std::string settled;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    texts += std::string(c > 0 ? "," : "") + "\"" + json_text(cells[c].text) + "\"";
    if (cells[c].settled) settled += (settled.empty() ? "" : ",") + number(c);
  }
  return ",\"ligne\":[" + texts + "],\"fixes\":[" + settled + "]";
}

// The text of the last column of the costs: the path of vertex `v`, or its
// predecessor where the paths would take the square of the vertices.
std::string last_column(const run_model& m, std::size_t v, bool paths);

// The page's data, which its script shows pass by pass without working
// anything out: per pass its sentence, the vertices whose state or cost it
// changes (pass 0: every vertex) as vertex, state, cost (null: none) and
// the arc of the best-path tree that enters it (-1: none), the arcs through
// which a cost fell, its row of the table or block of the list, and in an
// exercise what it asks; per vertex at the end, its cost, its predecessor,
// the arc of the best-path tree that enters it (-1: none) and where its
// predecessors lead ("trouve", "boucle", "absent"); the costs' panel of the
// last pass; what is said of negative values; with names, each vertex's
// name or number. O(n + m), and the table's cells, the questions' offers.
std::string passes_json(const run_model& m, const passes_rows& rows, page_kind kind, bool negative_values) {
  const std::size_t n = m.paths.chemin.size();
  const bool exercise = kind == page_kind::exercise;
  std::string json = "{\"depart\":" + number(int64_t{m.start}) + ",\"sommets\":" + number(n) +
                     ",\"exercice\":" + (exercise ? "true" : "false") + ",\"etapes\":[";
  const std::vector<pass_question> questions = exercise ? pass_questions(m) : std::vector<pass_question>{};
  pass_view view = first_pass(m);
  bool first = true;
  do {
    json += first ? "{" : ",{";
    json += "\"phrase\":\"" + json_text(pass_sentence(m, view)) + "\",\"changements\":[";
    std::string arcs;
    const auto change = [&](std::size_t v, bool comma) {
      const vertex_view& w = view.vertices[v];
      json += std::string(comma ? "," : "") + number(v) + ",\"" + state_name(w.state) + "\"," +
              json_cost_or_none(w.cost, w.state != vertex_state::inconnu) + "," + json_arc(w.tree_arc);
    };
    if (first) {
      for (std::size_t v = 0; v < view.vertices.size(); ++v) change(v, v > 0);
    } else {
      for (std::size_t i = 0; i < view.changed.size(); ++i) change(view.changed[i], i > 0);
      for (const baisse& b : m.passes[view.pass - 1].baisses)
        arcs += (arcs.empty() ? "" : ",") + number(int64_t{b.arc});
    }
    json += "],\"baisses\":[" + arcs + "]" + row_json(rows, view.pass);
    if (!first && view.pass - 1 < questions.size()) json += ",\"question\":" + question_json(questions[view.pass - 1]);
    json += "}";
    first = false;
  } while (next_pass(m, view));
  json += "],\"final\":[";
  for (std::size_t v = 0; v < n; ++v) {
    const way& w = m.paths.chemin[v];
    const char* path = m.path_states[v] == path_state::found   ? "trouve"
                       : m.path_states[v] == path_state::loops ? "boucle"
                                                               : "absent";
    json += std::string(v > 0 ? "," : "") + "[" + json_cost_or_none(w.cout, w.prec != -1) + "," +
            number(int64_t{w.prec}) + "," + json_arc(m.tree[v]) + ",\"" + path + "\"]";
  }
  json += "],\"panneau\":[";
  const bool paths = rows.table;
  for (std::size_t v = 0; v < n; ++v) {
    const way& w = m.paths.chemin[v];
    json += std::string(v > 0 ? "," : "") + "[\"" + (w.prec == -1 ? std::string("–") : number(w.cout)) + "\",\"" +
            json_text(last_column(m, v, paths)) + "\"]";
  }
  json += "],\"negatif\":[";
  const std::vector<std::string> negative = negative_lines(negative_values, m);
  for (std::size_t i = 0; i < negative.size(); ++i) {
    json += std::string(i > 0 ? "," : "") + "\"" + json_text(negative[i]) + "\"";
  }
  json += "]";
  // The names, for the sentences the script writes; none without.
  if (!m.names.names.empty()) {
    json += ",\"noms\":[";
    for (std::size_t v = 0; v < n; ++v)
      json += std::string(v > 0 ? "," : "") + "\"" + json_text(vertex_label(m, v)) + "\"";
    json += "]";
  }
  return json + "}";
}

// The row of the table of pass `pass`: its cells where `cells` holds them,
// empty ones as many otherwise, to be filled in when the pass is shown.
std::string table_row(std::size_t pass, const std::vector<grid_cell>* cells, std::size_t columns) {
  std::string html = "<tr data-etape=\"" + number(pass) + "\"" +
                     (cells != nullptr ? std::string(" class=\"courante\"") : std::string(" class=\"a-venir\"")) +
                     "><th scope=\"row\">" + (cells != nullptr ? html_escaped((*cells)[0].text) : number(pass)) +
                     "</th>";
  for (std::size_t c = 1; c < columns; ++c) {
    if (cells == nullptr) {
      html += "<td></td>";
      continue;
    }
    html += ((*cells)[c].settled ? "<td class=\"fixe\">" : "<td>") + html_escaped((*cells)[c].text) + "</td>";
  }
  return html + "</tr>\n";
}

// The table of the passes, in one piece however wide: pass 0 filled in,
// the rows of the others empty, hidden until their pass is shown.
std::string passes_table_html(const passes_rows& rows) {
  const passes_grid& grid = rows.grid;
  if (grid.rows.empty()) return "";
  std::string html = "<div class=\"defile\"><table class=\"tableau-etapes\">\n<thead><tr>";
  for (const std::string& cell : grid.heading) html += "<th scope=\"col\">" + html_escaped(cell) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (std::size_t pass = 0; pass < grid.rows.size(); ++pass) {
    html += table_row(pass, pass == 0 ? &grid.rows[0] : nullptr, grid.heading.size());
  }
  html += "</tbody></table></div>\n<ul class=\"legende-etapes\">";
  for (const std::string& line : grid_legend(grid)) html += "<li>" + html_escaped(line) + "</li>";
  return html + "</ul>\n";
}

// The passes as --etapes lists them, a block per pass: pass 0 alone, the
// script adding the others' as their passes are shown.
std::string passes_list_html(const passes_rows& rows) {
  std::string html = "<div class=\"liste-etapes\">\n";
  if (!rows.blocks.empty()) {
    html += "<pre data-etape=\"0\" class=\"courante\">" + html_escaped(rows.blocks[0]) + "</pre>\n";
  }
  return html + "</div>\n";
}

// The path of vertex `v` from the start, "0 → 2 → 1", or why there is none.
std::string path_text(const run_model& m, std::size_t v) {
  switch (m.path_states[v]) {
    case path_state::absent: return "non atteint";
    case path_state::loops: return "introuvable : les prédécesseurs bouclent sans mener au départ";
    case path_state::found: break;
  }
  std::string text;
  for (const int32_t u : path_to(m, v)) text += (text.empty() ? "" : " → ") + vertex_label(m, u);
  return text;
}

std::string last_column(const run_model& m, std::size_t v, bool paths) {
  return paths ? path_text(m, v) : is_reached(m.paths, v) ? vertex_label(m, m.paths.chemin[v].prec) : "–";
}

// The table of the best cost of each vertex and its path, or its
// predecessor where the paths would take the square of the vertices: its
// heading alone, the script writing its rows at the last pass, before which
// it is hidden.
std::string costs_html(bool paths, bool stepped) {
  std::string html = stepped ? "<p class=\"a-la-fin\">Les meilleurs coûts et leurs chemins s'affichent à la dernière "
                               "étape.</p>\n<div class=\"defile\" hidden>"
                             : "<div class=\"defile\">";
  return html +
         "<table class=\"tableau-couts\">\n<thead><tr><th scope=\"col\">sommet</th>"
         "<th scope=\"col\">coût</th><th scope=\"col\">" +
         std::string(paths ? "chemin" : "précédent") + "</th></tr></thead>\n<tbody></tbody></table></div>\n";
}

// "ligne 2, colonne 8 : " before a message, nothing for the whole file.
std::string place(int64_t line, int64_t column) {
  if (line <= 0) return "";
  return "ligne " + number(line) + ", colonne " + number(column) + " : ";
}

std::string findings_html(const verification& v) {
  std::string html =
      "<section class=\"constats\" aria-labelledby=\"titre-constats\">\n"
      "<h2 id=\"titre-constats\">Vérification du fichier</h2>\n<ul>\n";
  for (const constat& c : v.constats) {
    html += std::string("<li class=\"") + (c.erreur ? "erreur" : "avertissement") + "\"><strong>" +
            (c.erreur ? "erreur" : "avertissement") + "</strong> " +
            html_escaped(place(c.ligne, c.colonne) + c.message);
    if (!c.notes.empty()) {
      html += "<ul>";
      for (const remarque& n : c.notes) {
        html +=
            "<li class=\"note\"><strong>note</strong> " + html_escaped(place(n.ligne, n.colonne) + n.message) + "</li>";
      }
      html += "</ul>";
    }
    html += "</li>\n";
  }
  return html + "</ul>\n<p>" + html_escaped(findings_line(v)) + "</p>\n</section>\n";
}

// The legend of the drawing; with negative values, what "fixé" means then.
std::string legend_html(bool passes, bool negative) {
  std::string html = "<ul class=\"legende\">";
  if (passes) {
    html += "<li><span class=\"pastille courant\"></span>développé dans cette étape</li>";
    html += negative ? "<li><span class=\"pastille fixe\"></span>fixé : choisi, il ne sera plus développé ; avec des "
                       "valeurs négatives son coût peut encore baisser</li>"
                       "<li><span class=\"pastille fixe-baisse\"></span>fixé, puis son coût a baissé : "
                       "il n'était pas le meilleur</li>"
                     : "<li><span class=\"pastille fixe\"></span>fixé : son coût ne changera plus</li>";
    html +=
        "<li><span class=\"pastille atteint\"></span>coût connu, pas encore fixé</li>"
        "<li><span class=\"pastille inconnu\"></span>aucun coût connu (–)</li>"
        "<li><span class=\"trait arbre\"></span>arc du prédécesseur de chaque sommet atteint</li>"
        "<li><span class=\"trait baisse\"></span>arc par lequel un coût baisse</li>";
  }
  return html + "<li><span class=\"trait chemin\"></span>chemin du sommet choisi</li></ul>\n";
}

// The marks of the drawing at pass 0: the start alone settled, at cost 0,
// no arc of the tree yet.
svg_marks first_marks(const run_model& m, bool tree) {
  svg_marks marks;
  for (const vertex_view& w : first_pass(m).vertices) {
    marks.states.push_back(w.state);
    marks.costs.push_back(w.cost == -1 ? "–" : number(w.cost));
  }
  marks.edges = drawn_edge_arcs(m, tree);
  marks.arc_states.assign(marks.edges.size(), nullptr);
  return marks;
}

std::string drawing_html(const page_drawing& drawing, const svg_marks& marks, bool passes, bool negative) {
  std::string html = "<figure class=\"dessin\">\n";
  if (drawing.svg.empty()) {
    html += "<p class=\"sans-dessin\">Pas de dessin : " + html_escaped(drawing.absent) + ".</p>\n";
  } else {
    html += page_svg(drawing.svg, marks);
    if (drawing.tree) html += "<figcaption>Le dessin ne montre que l'arbre des meilleurs chemins.</figcaption>\n";
  }
  html += "</figure>\n";
  if (!drawing.svg.empty()) html += legend_html(passes, negative);
  return html;
}

// The buttons that step through the passes, shown by the script: without
// it, they would do nothing.
std::string controls_html(std::size_t last) {
  return "<nav class=\"commandes\" aria-label=\"étapes\" hidden>"
         "<button type=\"button\" data-aller=\"premiere\" title=\"première étape (touche Début)\">◀◀<span "
         "class=\"mot\"> première</span></button>"
         "<button type=\"button\" data-aller=\"precedente\" title=\"étape précédente (flèche gauche)\">◀<span "
         "class=\"mot\"> "
         "précédente</span></button>"
         "<span class=\"numero\">étape <output id=\"numero-etape\">0</output> sur " +
         number(last) +
         "</span>"
         "<button type=\"button\" data-aller=\"suivante\" title=\"étape suivante (flèche droite)\"><span "
         "class=\"mot\">suivante </span>"
         "▶</button>"
         "<button type=\"button\" data-aller=\"derniere\" title=\"dernière étape (touche Fin)\"><span "
         "class=\"mot\">dernière </span>▶▶</button>"
         "</nav>\n";
}

// The questions of an exercise, shown by its script, which writes in them
// what each pass asks: a box per vertex for the costs that fall, the
// drawing's vertices to click for the choice, the verdict of each answer,
// and the score at the end. The boxes name the vertices as the drawing does.
std::string exercise_html(const run_model& m, std::size_t last) {
  std::string html =
      "<p class=\"sans-script\">L'exercice a besoin du script de la page : ouvrez-la dans un navigateur qui "
      "l'exécute.</p>\n<div class=\"exercice-questions\" hidden>\n"
      "<p class=\"numero\">étape <output id=\"numero-etape\">0</output> sur " +
      number(last) +
      "</p>\n"
      "<p class=\"regle\"><strong>Règle</strong> : on développe le dernier sommet fixé ; on fixe ensuite, "
      "parmi les sommets atteints pas encore fixés, celui de plus petit coût ; à coût égal, celui de plus "
      "petit numéro.</p>\n"
      "<form class=\"question-baisses\" hidden>\n<p class=\"consigne\"></p>\n<div class=\"saisies\">";
  for (std::size_t v = 0; v < m.paths.chemin.size(); ++v) {
    const std::string name = html_escaped(vertex_label(m, v));
    html += "<label><span>";
    html += name;
    html += "</span><input data-sommet=\"" + number(v) +
            "\" inputmode=\"numeric\" autocomplete=\"off\" aria-label=\"nouveau coût du sommet ";
    html += name;
    html += "\"></label>";
  }
  html +=
      "</div>\n<p class=\"boutons\"><button type=\"submit\">Vérifier</button> <button type=\"button\" "
      "data-reponse=\"baisses\">Voir la réponse</button></p>\n</form>\n"
      "<div class=\"question-choix\" hidden>\n<p class=\"consigne\"></p>\n<p class=\"boutons\"><button "
      "type=\"button\" data-aucun>aucun sommet</button> <button type=\"button\" data-reponse=\"choix\">Voir la "
      "réponse</button></p>\n</div>\n"
      "<p class=\"verdict\" aria-live=\"polite\" hidden></p>\n"
      "<p class=\"score\" aria-live=\"polite\" hidden></p>\n"
      "<p class=\"boutons\"><button type=\"button\" data-recommencer hidden>Recommencer</button></p>\n</div>\n";
  return html;
}

// The base name of `file`: the page names it without its folders.
std::string base_name(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string html_page(const run_model& m, const page_drawing& drawing, page_kind kind, page_layout layout) {
  const graphe& dj = *m.graph;
  const verification& v = m.verdict;
  const std::string& file = m.source;
  const parcours& p = m.paths;
  const std::string name = file == kStandardInput ? "l'entrée standard" : base_name(file);
  const std::size_t last = last_pass(m);
  const bool stepped = last > 0;
  const bool exercise = stepped && kind == page_kind::exercise;
  const bool negative = has_negative_value(dj);
  const passes_rows rows = rows_of(m, layout);
  const bool listed = stepped && !rows.table;

  std::string html =
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      html_escaped(name) + (exercise ? " : exercice" : " : meilleurs chemins") + "</title>\n<style>\n" + page_style() +
      "</style>\n</head>\n<body class=\"" + (exercise ? "exercice" : "demonstration") + (listed ? " forme-liste" : "") +
      "\">\n<header>\n<h1>" + html_escaped(name) + "</h1>\n<p>";
  html += p.enterInGraph
              ? (exercise ? "Exercice : les meilleurs chemins depuis le sommet " +
                                html_escaped(vertex_label(m, p.enter)) + " par la méthode de Dijkstra, étape par étape"
                          : "Meilleurs chemins depuis le sommet " + html_escaped(vertex_label(m, p.enter)) +
                                " par la méthode de Dijkstra, pas à pas")
              : std::string("Le graphe n'a aucun sommet : ni chemin ni étape");
  html += " · " + counted(static_cast<uint64_t>(std::max(dj.nbSommets, 0)), "sommet") + ", " +
          counted(nombreArcsLus(dj), "arc") + " lus</p>\n</header>\n<main>\n";

  html +=
      "<div class=\"scene\">\n<section class=\"graphe\" aria-labelledby=\"titre-graphe\">\n"
      "<h2 id=\"titre-graphe\">Le graphe</h2>\n";
  if (stepped) {
    html += (exercise ? exercise_html(m, last) : controls_html(last)) +
            "<p class=\"resume-etape\" aria-live=\"polite\">" + html_escaped(pass_sentence(m, first_pass(m))) +
            "</p>\n";
  }
  if (negative && stepped) {
    html +=
        "<p class=\"avertissement-negatif\">Des arcs ont une valeur négative : la méthode de Dijkstra peut alors "
        "fixer un sommet avant son meilleur coût. La dernière étape dit où.</p>\n";
  }
  html += drawing_html(drawing, first_marks(m, drawing.tree), stepped, negative) +
          "<p class=\"chemin-choisi\" aria-live=\"polite\" hidden></p>\n</section>\n<div class=\"cote\">\n";
  html +=
      "<section class=\"couts\" aria-labelledby=\"titre-couts\">\n<h2 id=\"titre-couts\">"
      "Meilleurs chemins</h2>\n" +
      costs_html(rows.table, stepped) + "</section>\n";
  const std::string passes =
      stepped ? "<section class=\"etapes\" aria-labelledby=\"titre-etapes\">\n<h2 id=\"titre-etapes\">Les "
                "étapes</h2>\n" +
                    (rows.table ? passes_table_html(rows) : passes_list_html(rows)) + "</section>\n"
              : "";
  // In a list the drawing stays beside the passes, in view as they go by.
  if (listed) html += passes;
  html += "</div>\n</div>\n";
  if (!listed) html += passes;
  if (negative && stepped) {
    html +=
        "<section class=\"negatif\" aria-labelledby=\"titre-negatif\" hidden>\n<h2 id=\"titre-negatif\">"
        "Valeurs négatives</h2>\n</section>\n";
  }
  if (!v.constats.empty() || v.nbErreurs + v.nbAvertissements > 0) html += findings_html(v);
  html += "</main>\n";
  if (stepped) {
    html += "<script type=\"application/json\" id=\"donnees-etapes\">" +
            json_in_script(passes_json(m, rows, exercise ? page_kind::exercise : page_kind::demonstration, negative)) +
            "</script>\n<script>\n" + page_script() + "</script>\n";
  }
  return html + "</body>\n</html>\n";
}
