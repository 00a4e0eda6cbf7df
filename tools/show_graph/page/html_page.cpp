#include "page/html_page.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/dot_drawing.h"
#include "files/standard_input.h"
#include "model/pass_states.h"
#include "model/wording.h"
#include "page/data_cipher.h"
#include "page/html_text.h"
#include "page/page_assets.h"
#include "page/page_data.h"
#include "page/page_rows.h"
#include "page/page_sentences.h"
#include "page/page_svg.h"
#include "text/exact_cost_lines.h"
#include "text/findings.h"
#include "text/passes_grid.h"

namespace {

std::string number(int64_t n) { return std::to_string(n); }
std::string number(std::size_t n) { return std::to_string(n); }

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
    marks.costs.push_back(w.cost == -1 ? kNoCost : number(w.cost));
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
  const passes_rows rows = rows_of(m, layout == page_layout::table);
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
    // An exercise's data holds its answers: kept from a glance at the source.
    const std::string data = page_data(m, rows, exercise, negative);
    html += exercise
                ? "<script type=\"application/octet-stream\" id=\"donnees-etapes\" data-chiffre>" + cipher_data(data)
                : "<script type=\"application/json\" id=\"donnees-etapes\">" + json_in_script(data);
    html += std::string("</script>\n<script>\n") + page_script() + "</script>\n";
  }
  return html + "</body>\n</html>\n";
}
