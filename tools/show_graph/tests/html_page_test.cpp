/*
 * Checks the HTML page that replays a run of Dijkstra's method pass by pass, from its parts up to
 * the whole. Most tests build a small graph and its run model, render it through page_of, then
 * search the page's text or read its embedded JSON back with data_of. The JSON is compared with
 * the views of the model, which are themselves checked against states written by hand. The last
 * tests look at the page's script: its wording, the templates it uses, and the ciphering of an
 * exercise's data.
 */
#include "page/html_page.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "console_capture.h"
#include "main.h"
#include "model/pass_states.h"
#include "page/data_cipher.h"
#include "page/html_text.h"
#include "page/page_assets.h"
#include "page/page_data.h"
#include "page/page_sentences.h"
#include "page/page_svg.h"
#include "records.h"
#include "temp_files.h"

namespace {

graphe sample() { return sample_graph(); }

// The page of the run `m` of `dj`, read from `file` with the verdict `v`.
std::string page_of(const std::string& file, const graphe& dj, const verification& v, run_model m,
                    const page_drawing& drawing, page_kind kind = page_kind::demonstration,
                    page_layout layout = page_layout::table) {
  // The model is a copy, so the caller's own keeps its graph, verdict and source. The copy points
  // to dj, which must live until html_page returns.
  m.graph = &dj;
  m.verdict = v;
  m.source = file;
  return html_page(m, drawing, kind, layout);
}

// The data of `page`, the JSON of its script read back; discarded if it does
// not read.
nlohmann::json data_of(const std::string& page) {
  const std::string begin = "<script type=\"application/json\" id=\"donnees-etapes\">";
  const std::string ciphered = "<script type=\"application/octet-stream\" id=\"donnees-etapes\" data-chiffre>";
  const std::size_t at = page.find(begin);
  const std::size_t secret = page.find(ciphered);
  // The opening tag tells whether the data is plain or ciphered. Without either tag the result is
  // a discarded value, the same as for text that does not parse, so callers have one failure to
  // test.
  if (at == std::string::npos && secret == std::string::npos) {
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  const std::size_t from = at != std::string::npos ? at + begin.size() : secret + ciphered.size();
  const std::string text = page.substr(from, page.find("</script>", from) - from);
  // The false asks the parser to return a discarded value rather than throw.
  return nlohmann::json::parse(at != std::string::npos ? text : decipher_data(text), nullptr, false);
}

// The states as letters, one a vertex: c courant, f fixe, a atteint, i
// inconnu.
std::string letters(const pass_view& view) {
  std::string text;
  // The four names begin with different letters, which makes one letter enough: cafii means 0
  // courant, 1 atteint, 2 fixe, 3 and 4 inconnu.
  for (const vertex_view& w : view.vertices) text += state_name(w.state)[0];
  return text;
}

// Two tests use this type: the one on states fills passes, while the one that replays the page's
// data leaves it empty and compares with view_at instead.
struct StatesCase {
  const char* name;
  graphe dj;
  int32_t start;
  std::vector<std::string> passes;  // the states after each pass, from pass 0
};

TEST(VertexStates, FollowTheRowsOfThePassesTable) {
  // In each pass the vertex being expanded is c and the one chosen at its end is already f. A run
  // has one pass more than the vertices it reaches: the sample reaches 5 and has passes 0 to 5,
  // while the graph with an unreached vertex reaches 2 and stops at pass 2. In the negative case 1
  // stays f at pass 4 even though its cost falls.
  const StatesCase cases[] = {
      {"the sample", sample(), 0, {"fiiii", "cafii", "ffcai", "fcffi", "fffcf", "ffffc"}},
      {"a settled vertex lowered by a negative value",
       make_graph(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}}),
       0,
       {"fiii", "cfai", "fcaf", "fffc", "ffcf"}},
      {"a vertex never reached", make_graph(3, {{0, 2, 1}}), 0, {"fii", "cfi", "fci"}},
      {"from another start", sample(), 3, {"iiifi", "iiicf", "fiifc", "cafff", "ffcff", "fcfff"}},
  };
  for (const StatesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const run_model m = make_run_model(c.dj, c.start, {true, false});
    // The count must be checked on its own, because view_at answers past the last pass too and the
    // loop could miss a run that is too short.
    ASSERT_EQ(last_pass(m) + 1, c.passes.size());
    for (std::size_t k = 0; k < c.passes.size(); ++k) EXPECT_EQ(letters(view_at(m, k)), c.passes[k]) << k;
    EXPECT_EQ(letters(view_at(m, c.passes.size() + 3)), c.passes.back()) << "past the last pass";
  }
  // An empty graph has no vertex 0 to start from; its view must simply be empty.
  EXPECT_TRUE(view_at(make_run_model(make_graph(0, {}), 0, {true, false}), 0).vertices.empty());
}

TEST(HtmlText, EscapesWhatHtmlReadsAsMarkup) {
  // The single quote is escaped as well as the double one, so the text also fits in an attribute
  // delimited by either.
  EXPECT_EQ(html_escaped("<b>&\"x'.txt"), "&lt;b&gt;&amp;&quot;x&#39;.txt");
  EXPECT_EQ(html_escaped("é ∞ → plain"), "é ∞ → plain");
}

TEST(HtmlText, KeepsAScriptOpenWhateverItsJsonHolds) {
  // With < and > written as JSON escapes, the text can neither close the script element nor open a
  // comment in it, yet parses back to the same string.
  EXPECT_EQ(json_in_script(R"({"a":"</script><!--x"})"), R"({"a":"\u003c/script\u003e\u003c!--x"})");
  // The input holds the real characters U+2028 and U+2029, while in the raw string expected the
  // same spelling is a backslash, a u and four digits.
  EXPECT_EQ(json_in_script("{\"a\":\"b & c\u2028d\u2029é\"}"), R"({"a":"b \u0026 c\u2028d\u2029é"})");
}

TEST(PageSentences, FillsEachSlotOnceAndLeavesTheOthers) {
  struct FillCase {
    const char* name;
    std::string text;
    std::vector<slot> slots;
    std::string filled;
  };
  // The text is filled in one go and what a slot received is not searched again. That is why a
  // vertex named {depart} stays as it is instead of turning into 0. A slot without a value keeps
  // its braces.
  const FillCase cases[] = {
      {"every slot",
       "Le sommet {sommet} n'est atteint par aucun chemin depuis {depart}.",
       {{"sommet", "Dax"}, {"depart", "Arles"}},
       "Le sommet Dax n'est atteint par aucun chemin depuis Arles."},
      {"a slot twice", "de {sommet} à {sommet}", {{"sommet", "1"}}, "de 1 à 1"},
      {"a name that looks like a slot",
       "{sommet} depuis {depart}",
       {{"sommet", "{depart}"}, {"depart", "0"}},
       "{depart} depuis 0"},
      {"a slot not given", "{saisie} : {sommet}", {{"sommet", "2"}}, "{saisie} : 2"},
      {"braces that are no slot", "{ {sommet}} {", {{"sommet", "2"}}, "{ 2} {"},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filled(c.text, c.slots), c.filled);
  }
  EXPECT_EQ(listed({}), "");
  EXPECT_EQ(listed({"a"}), "a");
  EXPECT_EQ(listed({"a", "b", "c"}), "a, b et c");
}

// The shape of Graphviz's SVG of a drawing, cut short.
const char* const kGraphvizSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<!-- Generated by graphviz version 2.43.0 (0)\n -->\n<!-- Title: graphe Pages: 1 -->\n"
    "<svg width=\"80pt\" height=\"40pt\"\n viewBox=\"0.00 0.00 80.00 40.00\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
    "<g id=\"graph0\" class=\"graph\">\n"
    "<g id=\"s0\" class=\"node\">\n<title>0</title>\n<text>0</text>\n<text>0</text>\n</g>\n"
    "<g id=\"a0\" class=\"edge\">\n<title>0&#45;&gt;1</title>\n</g>\n"
    "<g id=\"s1\" class=\"node\">\n<title>1</title>\n<text>1</text>\n<text>4</text>\n</g>\n"
    "<g id=\"s12\" class=\"node\">\n<title>12</title>\n</g>\n"
    "</g>\n</svg>\n";

// The number comes from the group's id, s12 giving 12. Only two states are supplied, so vertex 12
// gets its number without a state. The edge and the cost texts are unchanged because no edges or
// costs are given. The declaration, the doctype, the comments and the xmlns attributes all go.
TEST(PageSvg, MarksEachVertexWithItsNumberAndStateAndDropsTheWebAddresses) {
  EXPECT_EQ(page_svg(kGraphvizSvg, svg_marks{{vertex_state::fixe, vertex_state::atteint}, {}, {}, {}}),
            "<svg width=\"80pt\" height=\"40pt\"\n viewBox=\"0.00 0.00 80.00 40.00\">\n"
            "<g id=\"graph0\" class=\"graph\">\n"
            "<g id=\"s0\" class=\"node\" data-sommet=\"0\" data-etat=\"fixe\">\n<title>0</title>\n<text>0</text>\n"
            "<text>0</text>\n</g>\n"
            "<g id=\"a0\" class=\"edge\">\n<title>0&#45;&gt;1</title>\n</g>\n"
            "<g id=\"s1\" class=\"node\" data-sommet=\"1\" data-etat=\"atteint\">\n<title>1</title>\n<text>1</text>\n"
            "<text>4</text>\n</g>\n"
            "<g id=\"s12\" class=\"node\" data-sommet=\"12\">\n<title>12</title>\n</g>\n"
            "</g>\n</svg>\n");
}

page_drawing drawn() {
  page_drawing drawing;
  drawing.svg = kGraphvizSvg;
  return drawing;
}

// The search resumes one character after each match, so overlapping matches count: aa is found
// twice in aaa.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(HtmlPage, HoldsItsStyleScriptAndDrawingWithoutFetchingAnything) {
  const graphe dj = sample();
  const std::string page = page_of("exemple.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), drawn());
  // The drawing passed in holds http addresses in its doctype and its namespaces, so this also
  // fails if page_svg lets one through.
  for (const char* fetch : {"http:", "https:", "src=", "href=", "<link", "@import", "url("}) {
    EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
  }
  EXPECT_EQ(occurrences(page, "<style>"), 1U);
  EXPECT_EQ(occurrences(page, "<script>"), 1U);
  EXPECT_EQ(occurrences(page, "<svg "), 1U);
  EXPECT_NE(page.find("data-sommet=\"0\" data-etat=\"fixe\""), std::string::npos);
  // The closing tag and its line end are 8 characters, so nothing may follow them.
  EXPECT_EQ(page.rfind("</html>\n"), page.size() - 8);
}

TEST(HtmlPage, EscapesTheFileNameAndTheFindings) {
  // The value of the arc, <i>&1, is not an integer. The finding quotes it, which brings markup
  // from the file into the page.
  const std::string file = write_temp_file("g 2\nnb_arc 1\ngraphe\n0 <i>&1 1\nFIN\n");
  ASSERT_FALSE(file.empty());
  graphe dj;
  verification v;
  {
    // The reading prints an echo, kept out of the test's output here. The redirect is declared
    // after the buffer it uses and so is destroyed before it, at the end of the block.
    console_buf echo(console_buf::keeps::counts);
    const cout_redirect to(&echo);
    v = lectureVerifiee(dj, file);
  }
  ASSERT_EQ(v.nbErreurs, 1U);
  // The name given here is not that of the file read: it is chosen to hold the characters that
  // need escaping.
  const std::string page = page_of("<b>&\"x.txt", dj, v, make_run_model(dj, 0, {true, false}), drawn());
  EXPECT_NE(page.find("<h1>&lt;b&gt;&amp;&quot;x.txt</h1>"), std::string::npos);
  EXPECT_NE(page.find("« &lt;i&gt;&amp;1 » n&#39;est pas un entier"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_EQ(page.find("<i>"), std::string::npos);
}

TEST(PageSvg, ShowsTheCostsOfThePassAndTheArcsEachEdgeStandsFor) {
  svg_marks marks;
  marks.states = {vertex_state::fixe, vertex_state::inconnu};
  // The second text of each vertex is its cost, so the 4 of vertex 1 must give way to the dash of
  // a vertex not reached yet.
  marks.costs = {"0", "–"};
  // One drawn edge can stand for several arcs: a0 covers arcs 0 and 3. Arc 0 has no state, so the
  // edge takes that of arc 3.
  marks.edges = {{0, 3}};
  marks.arc_states = {nullptr, nullptr, nullptr, "baisse"};
  const std::string svg = page_svg(kGraphvizSvg, marks);
  EXPECT_NE(svg.find("data-etat=\"inconnu\">\n<title>1</title>\n<text>1</text>\n<text>–</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<text>4</text>"), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"a0\" class=\"edge\" data-arcs=\"0 3\" data-etat=\"baisse\">"), std::string::npos);
  // The list of states may be shorter than the arcs: arc 3 is past its end and counts as having
  // none, leaving the state of arc 0.
  marks.arc_states = {"arbre"};
  EXPECT_NE(page_svg(kGraphvizSvg, marks).find("data-arcs=\"0 3\" data-etat=\"arbre\">"), std::string::npos);
  marks.arc_states = {};
  EXPECT_NE(page_svg(kGraphvizSvg, marks).find("data-arcs=\"0 3\">"), std::string::npos);
}

// The text of `page` that a reader sees without its script: outside its
// tags, its style sheet, its scripts and its hidden elements' first level.
std::string visible_text(const std::string& page) {
  std::string text;
  bool tag = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The second tag has no closing bracket here because scripts may carry attributes, as the one
    // of the data does.
    for (const char* skipped : {"<style>", "<script"}) {
      if (page.compare(i, std::string(skipped).size(), skipped) == 0) {
        // The letter after the s tells the two apart, t for style and c for script.
        const std::string end = std::string("</") + (skipped[1] == 's' && skipped[2] == 't' ? "style>" : "script>");
        // The scan resumes on the closing tag itself, which the lines below then drop like another
        // tag. An element left unclosed ends the text.
        i = page.find(end, i);
        if (i == std::string::npos) return text;
      }
    }
    // The order matters: the flag is raised before the character is tested and lowered after, so
    // neither bracket reaches the text.
    if (page[i] == '<') tag = true;
    if (!tag) text += page[i];
    if (page[i] == '>') tag = false;
  }
  return text;
}

TEST(HtmlPage, ShowsPassZeroAloneWithoutItsScript) {
  const graphe dj = sample();
  const std::string page = page_of("exemple.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), drawn());
  // One row is current when the page opens; a second one would mean that a later pass is shown as
  // well.
  EXPECT_EQ(occurrences(page, "class=\"courante\""), 1U);
  EXPECT_NE(page.find("<tr data-etape=\"0\" class=\"courante\"><th scope=\"row\">0</th><td></td><td "
                      "class=\"fixe\">0*</td>"),
            std::string::npos);
  // The rows of later passes exist from the start, but empty and marked as still to come.
  EXPECT_NE(page.find("<tr data-etape=\"5\" class=\"a-venir\"><th scope=\"row\">5</th><td></td>"), std::string::npos);
  EXPECT_NE(page.find("Étape 0 : le départ 0 est fixé, de coût 0."), std::string::npos);
  const std::string seen = visible_text(page);
  // Nothing that a later pass finds: its costs, its rows, the paths.
  for (const char* later : {"11", "4 (0)", "→", "développe 4", "Étape 1"}) {
    // 11 is the final cost of vertex 4, for instance, and an arrow would belong to a path found
    // later.
    EXPECT_EQ(seen.find(later), std::string::npos) << later;
  }
  // The later passes are in the page's data.
  EXPECT_NE(page.find("\"0 → 2 → 1 → 3 → 4\""), std::string::npos);
  // The buttons, which need the script, are hidden until it runs.
  EXPECT_NE(page.find("<nav class=\"commandes\" aria-label=\"étapes\" hidden>"), std::string::npos);
}

TEST(HtmlPage, NamesTheFileByItsBaseName) {
  const graphe dj = sample();
  const run_model m = make_run_model(dj, 0, {true, false});
  const std::string page = page_of("cours/graphes/exemple.txt", dj, verification{}, m, drawn());
  EXPECT_NE(page.find("<title>exemple.txt : meilleurs chemins</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>exemple.txt</h1>"), std::string::npos);
  // The folders must appear nowhere, the embedded data included.
  EXPECT_EQ(page.find("cours/"), std::string::npos);
}

TEST(HtmlPage, AsksEachPassInAnExerciseWithWhatAnswersIt) {
  const graphe dj = sample();
  const run_model m = make_run_model(dj, 0, {true, false});
  const std::string page = page_of("exemple.txt", dj, verification{}, m, drawn(), page_kind::exercise);
  EXPECT_EQ(data_of(page)["exercice"], true);
  // The rule for ties is stated to the reader, since otherwise two answers could seem right.
  EXPECT_NE(page.find("à coût égal, celui de plus petit numéro"), std::string::npos);
  // Pass 2 expands 2 (cost 1): its arcs offer 1 the cost 3 (it was 4) and
  // 3 the cost 9 (it had none), both falls; 1 is chosen among 1 and 3.
  const nlohmann::json data = data_of(page);
  // This is a reference into data, which must therefore be a named variable and not the temporary
  // that data_of returns. The passes start at 0, so index 2 is pass 2.
  const nlohmann::json& two = data["etapes"][2]["question"];
  // An offer adds the value of the arc to the cost of the expanded vertex: 1 + 2 = 3 beats 4, and
  // 1 + 8 = 9 beats no cost at all. A faute is null where the answer is right and otherwise holds
  // the explanation to show. The two texts of manquent are the singular and the plural. Parsed
  // values are compared, so the spacing and the order of the keys do not matter.
  EXPECT_EQ(two, nlohmann::json::parse(R"({
    "developpe": 2, "cout": 1,
    "offres": [{"sommet": 1, "avant": 4, "valeur": 2, "par": 3, "baisse": true, "apres": 3, "faute": null},
               {"sommet": 3, "avant": null, "valeur": 8, "par": 9, "baisse": true, "apres": 9, "faute": null}],
    "candidats": [{"sommet": 1, "cout": 3, "faute": null},
                  {"sommet": 3, "cout": 9, "faute": "Le sommet 3 coûte 9, mais un sommet atteint qui n'est pas fixé coûte moins : on fixe le moins cher."}],
    "choisi": 1,
    "baisses": {"consigne": "Étape 2 : on développe 2, de coût 1. Quels coûts baissent ? Tapez le nouveau coût de chaque sommet dont le coût baisse, laissez vides les autres.",
                "juste": "Juste : le coût du sommet 1 baisse à 3 et celui du sommet 3 à 9.",
                "reponse": "Réponse : en développant 2, le coût du sommet 1 baisse à 3 et celui du sommet 3 à 9.",
                "manquent": ["Un coût qui baisse manque : regardez chaque arc qui part du sommet 2.",
                             "2 coûts qui baissent manquent : regardez chaque arc qui part du sommet 2."]},
    "choix": {"consigne": "Étape 2 : quel sommet fixe-t-on ? Cliquez-le sur le dessin, ou « aucun sommet ».",
              "juste": "Juste : on fixe 1.",
              "reponse": "Réponse : on fixe 1, le sommet atteint non fixé le moins cher (le plus petit numéro à coût égal)."},
    "resume": "Étape 2 : on développe 2, de coût 1."
  })"));
  // Pass 5 expands 4, whose arc offers 0, settled at 0, the cost 12; no
  // vertex is left to settle.
  const nlohmann::json& five = data["etapes"][5]["question"];
  EXPECT_EQ(five["offres"][0]["faute"],
            "Le coût du sommet 0 ne baisse pas : le chemin par 4 coûte 11 + 1 = 12, pas moins que son coût 0.");
  // The last pass has no vertex to choose, which is a null and not a number.
  EXPECT_EQ(five["choisi"], nullptr);
  EXPECT_EQ(five["choix"]["juste"], "Juste : il ne reste aucun sommet à fixer.");
  EXPECT_EQ(five["baisses"]["juste"], "Juste : aucun coût ne baisse.");
  EXPECT_TRUE(data["phrases"].contains("mauvais_cout"));
  EXPECT_FALSE(data_of(page_of("exemple.txt", dj, verification{}, m, drawn()))["phrases"].contains("mauvais_cout"))
      << "a demonstration has no answers to judge";
  // Even in an exercise the text seen without the script must not give away later results.
  const std::string seen = visible_text(page);
  for (const char* later : {"11", "4 (0)", "→"}) EXPECT_EQ(seen.find(later), std::string::npos) << later;
}

TEST(HtmlPage, SaysAtTheLastPassWhatNegativeValuesAndUnreachedVerticesDo) {
  // Vertex 1 is settled at 1, then lowered to 0 when 2 is expanded at cost 3. Vertex 3 was already
  // settled at 2 through the old cost, hence 2 instead of 1.
  const graphe lowered = make_graph(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}});
  const std::string page =
      page_of("negatif.txt", lowered, verification{}, make_run_model(lowered, 0, {true, true}), drawn());
  EXPECT_EQ(
      data_of(page)["valeurs_negatives"],
      nlohmann::json::parse(R"({"phrase": "Avec des valeurs négatives, 1 coût de la méthode de Dijkstra n'est pas )"
                            R"(le meilleur :", "liste": ["sommet 3 : 2 au lieu de 1"]})"));
  EXPECT_NE(page.find("fixé, puis son coût a baissé"), std::string::npos);
  EXPECT_NE(page.find("\"fixe-baisse\""), std::string::npos);

  // The cycle 1 -> 2 -> 1 is worth -2 + 0, so going round again always costs less and no best cost
  // exists.
  const graphe cycle = make_graph(3, {{0, 1, 1}, {1, -2, 2}, {2, 0, 1}});
  EXPECT_NE(page_of("cycle.txt", cycle, verification{}, make_run_model(cycle, 0, {true, true}), drawn())
                .find("rend les meilleurs coûts sans objet"),
            std::string::npos);

  // Two vertices are left out here, which calls for the plural sentence; the next graph leaves out
  // one and needs the singular.
  const graphe apart = make_graph(4, {{0, 2, 1}});
  const std::string alone =
      page_of("isole.txt", apart, verification{}, make_run_model(apart, 0, {true, false}), drawn());
  EXPECT_NE(alone.find("il ne reste aucun sommet à fixer. Les sommets 2 et 3 ne sont atteints par aucun chemin "
                       "depuis 0."),
            std::string::npos);

  // A cost of -1 through an arc is a cost: 1 is reached, with its path.
  const graphe minus_one = make_graph(3, {{0, -1, 1}});
  const std::string reached =
      page_of("moins_un.txt", minus_one, verification{}, make_run_model(minus_one, 0, {true, false}), drawn());
  EXPECT_NE(reached.find("Le sommet 2 n'est atteint par aucun chemin depuis 0."), std::string::npos);
  const nlohmann::json data = data_of(reached);
  EXPECT_EQ(data["sommets"]["chemins"], nlohmann::json::parse(R"(["trouve", "trouve", "absent"])"));
  EXPECT_EQ(data["tableau_couts"]["cases_couts"][1], "-1");
  EXPECT_EQ(data["tableau_couts"]["cases_chemins"][1], "0 → 1");
  EXPECT_EQ(data["valeurs_negatives"], nullptr) << "a run that was not asked to compare says nothing";
}

TEST(HtmlPage, SaysWhereDijkstrasCostsAreNotTheBestAsTheConsoleDoes) {
  // Vertex 3 gets 0 through 1, settled before a negative value lowers 1 to
  // -1: its best cost is -1, a cost like any other.
  const graphe dj = make_graph(4, {{0, 0, 1}, {0, 1, 2}, {2, -2, 1}, {1, 0, 3}});
  run_model m = make_run_model(dj, 0, {true, true});
  // The names are set after the run is computed, so they affect the wording alone: 3 appears with
  // its name and number.
  m.names.names = {"Départ", "", "", "Trois"};
  const std::string page = page_of("moins_un.txt", dj, verification{}, m, drawn());
  EXPECT_EQ(data_of(page)["valeurs_negatives"]["liste"],
            nlohmann::json::parse(R"(["sommet Trois (3) : 0 au lieu de -1"])"));
}

// The view of every vertex after pass k, replayed from the changes of the
// page's data `data` up to k: state, cost, predecessor and arc of the tree.
nlohmann::json replayed(const nlohmann::json& data, std::size_t k) {
  const std::size_t n = data["sommets"]["noms"].size();
  nlohmann::json view = nlohmann::json::array();
  // Before the first change every vertex is unknown, with no cost, predecessor or arc.
  for (std::size_t v = 0; v < n; ++v) view.push_back({"inconnu", nullptr, nullptr, nullptr});
  const nlohmann::json& changes = data["changements"];
  // The loop stops at the first change of a later pass, which is right only if the changes are
  // sorted by pass. Several changes of one vertex overwrite each other, and the latest up to k
  // remains.
  for (std::size_t i = 0; i < changes["etapes"].size() && changes["etapes"][i] <= k; ++i) {
    view[changes["sommets"][i].get<std::size_t>()] = {changes["etats"][i], changes["couts"][i],
                                                      changes["precedents"][i], changes["arcs"][i]};
  }
  return view;
}

TEST(PageData, ReplaysToTheViewOfEveryPassOfTheRun) {
  const StatesCase cases[] = {
      {"the sample", sample(), 0, {}},
      {"a settled vertex lowered by a negative value",
       make_graph(4, {{0, 1, 1}, {0, 3, 2}, {2, -3, 1}, {1, 1, 3}}),
       0,
       {}},
      {"a vertex never reached", make_graph(3, {{0, 2, 1}}), 0, {}},
      {"from another start", sample(), 3, {}},
      {"arcs that bring a vertex to -1", make_graph(3, {{0, -1, 1}, {1, 0, 2}}), 0, {}},
  };
  for (const StatesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const run_model m = make_run_model(c.dj, c.start, {true, false});
    const nlohmann::json data = data_of(page_of("g.txt", c.dj, verification{}, m, drawn()));
    // A discarded value has no members to read, so the test cannot go on without this.
    ASSERT_FALSE(data.is_discarded());
    EXPECT_EQ(data["version"], kPageDataVersion);
    ASSERT_EQ(data["etapes"].size(), last_pass(m) + 1);
    // Each table's columns are of one length: the vertices, the arcs read,
    // the changes, in the order of the passes.
    for (const auto& [table, rows] : {std::pair<const char*, std::size_t>{"sommets", m.paths.chemin.size()},
                                      {"arcs", nombreArcsLus(c.dj)},
                                      {"tableau_couts", m.paths.chemin.size()},
                                      {"changements", data["changements"]["etapes"].size()}}) {
      // The columns are parallel arrays where one index means the same row in each; a shorter one
      // would shift or lose values.
      for (const auto& [name, values] : data[table].items()) EXPECT_EQ(values.size(), rows) << table << "." << name;
    }
    for (std::size_t k = 0; k <= last_pass(m); ++k) {
      nlohmann::json expected = nlohmann::json::array();
      for (const vertex_view& w : view_at(m, k).vertices) {
        // An unknown vertex has null for its cost and predecessor, whatever numbers the view
        // holds. The start is known but has no predecessor, so that part is tested separately.
        const bool known = w.state != vertex_state::inconnu;
        expected.push_back({state_name(w.state), known ? nlohmann::json(w.cost) : nlohmann::json(nullptr),
                            known && w.prec >= 0 ? nlohmann::json(w.prec) : nlohmann::json(nullptr),
                            w.tree_arc == kNoTreeArc ? nlohmann::json(nullptr) : nlohmann::json(w.tree_arc)});
      }
      EXPECT_EQ(replayed(data, k), expected) << "pass " << k;
    }
  }
}

TEST(HtmlPage, KeepsItsScriptsWholeWhateverTheNamesHold) {
  const graphe dj = make_graph(4, {{0, 1, 1}, {1, 1, 2}});
  run_model m = make_run_model(dj, 0, {true, false});
  // Each name attacks a different layer of the page: the end of a script or a comment, HTML
  // characters, a line separator, and a slot of the sentences.
  m.names.names = {"</script><!--", "a & b > c", "ligne\u2028suivante", "{depart}"};
  const std::string page = page_of("noms.txt", dj, verification{}, m, drawn());
  // The data's script and the page's own, each ended once; no comment opened.
  EXPECT_EQ(occurrences(page, "</script"), 2U);
  EXPECT_EQ(page.find("<!--"), std::string::npos);
  const nlohmann::json data = data_of(page);
  const std::size_t script = page.find("id=\"donnees-etapes\"");
  // The separator must not appear as such in the script, only as an escape; the checks below show
  // that it is read back intact.
  EXPECT_EQ(page.substr(script, page.find("</script>", script) - script).find("\u2028"), std::string::npos);
  ASSERT_FALSE(data.is_discarded());
  EXPECT_EQ(data["sommets"]["noms"],
            nlohmann::json({"</script><!-- (0)", "a & b > c (1)", "ligne\u2028suivante (2)", "{depart} (3)"}));
  // A name shaped like a slot must come through the sentence templates unfilled.
  EXPECT_EQ(data["sommets"]["noms_de"][3], "de {depart} (3)");
  EXPECT_EQ(data["etapes"][0]["phrase"], "Étape 0 : le départ </script><!-- (0) est fixé, de coût 0.");
  EXPECT_EQ(data["etapes"].back()["phrase"],
            "Étape 3 : on développe ligne\u2028suivante (2) ; aucun coût ne baisse ; il ne reste aucun sommet à "
            "fixer. Le sommet {depart} (3) n'est atteint par aucun chemin depuis </script><!-- (0).");
}

TEST(HtmlPage, ListsThePassesOfAGraphTooWideForATable) {
  std::vector<arc> chain;
  // Vertex v leads to v + 1, which makes 39 arcs and passes 0 to 40.
  for (int32_t v = 0; v + 1 < 40; ++v) chain.push_back({v, 1, v + 1});
  const graphe dj = make_graph(40, chain);
  const std::string page = page_of("chaine.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), drawn(),
                                   page_kind::demonstration, page_layout::list);
  EXPECT_EQ(page.find("<table class=\"tableau-etapes\">"), std::string::npos);
  EXPECT_NE(page.find("<pre data-etape=\"0\" class=\"courante\">départ : 0\n</pre>"), std::string::npos);
  // Pass 0 alone is written as an element; the block of pass 40 exists in the data, as checked
  // next.
  EXPECT_EQ(page.find("<pre data-etape=\"40\""), std::string::npos);
  EXPECT_NE(page.find("\"bloc\":\"étape 40 : développe 39\\n  choisi : aucun\\n\""), std::string::npos);
  // Past a table's size the costs give the predecessor rather than the path.
  EXPECT_NE(page.find("<th scope=\"col\">précédent</th>"), std::string::npos);
}

TEST(HtmlPage, SaysWhyThereIsNoDrawing) {
  const graphe dj = sample();
  page_drawing none;
  // The reason becomes part of a sentence: the page adds what comes before it and the final full
  // stop, so it must be given without one.
  none.absent = "cette version de show_graph ne sait pas dessiner (elle est faite sans Graphviz)";
  const std::string page = page_of("exemple.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), none);
  EXPECT_NE(page.find("<p class=\"sans-dessin\">Pas de dessin : cette version de show_graph ne sait pas dessiner "
                      "(elle est faite sans Graphviz).</p>"),
            std::string::npos);
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  // A missing drawing must not take the tables or the data with it.
  for (const char* kept : {"class=\"tableau-couts\"", "class=\"tableau-etapes\"", "id=\"donnees-etapes\""}) {
    EXPECT_NE(page.find(kept), std::string::npos) << kept;
  }
}

TEST(HtmlPage, StaysSmallForTheLargestGraphWithMatrices) {
  // 2000 vertices and 8000 arcs: the passes of a table of costs per pass
  // would take 4 million cells.
  std::mt19937 rng(7);
  std::vector<arc> arcs;
  arcs.reserve(8000);
  for (int32_t k = 0; k < 8000; ++k) {
    arcs.push_back(
        {static_cast<int32_t>(rng() % 2000), static_cast<int32_t>(rng() % 100), static_cast<int32_t>(rng() % 2000)});
  }
  const graphe dj = make_graph(2000, arcs);
  page_drawing none;
  none.absent = "dessin refusé";
  const std::string page = page_of("grand.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), none,
                                   page_kind::demonstration, page_layout::list);
  // The data stores the changes of each pass and not every cost again, which is what keeps the
  // page under a million bytes.
  EXPECT_LT(page.size(), 1000000U);
}

// The code of `script` without its comments, which the script's own never
// begin inside a string.
std::string code_of(const std::string& script) {
  std::string code;
  for (std::size_t at = 0; at < script.size();) {
    const std::size_t comment = script.find("//", at);
    code.append(script, at, comment == std::string::npos ? std::string::npos : comment - at);
    if (comment == std::string::npos) break;
    // The line end is kept, so that the code before the comment does not run into the next line.
    at = script.find('\n', comment);
    if (at == std::string::npos) break;
  }
  return code;
}

// The texts between double quotes in `code`.
std::vector<std::string> string_literals(const std::string& code) {
  std::vector<std::string> literals;
  // Quotes are paired from the left, so the script must hold no escaped quote: one would turn the
  // code between two strings into a string. A last quote without a partner is ignored.
  for (std::size_t at = code.find('"'); at != std::string::npos; at = code.find('"', at + 1)) {
    const std::size_t close = code.find('"', at + 1);
    if (close == std::string::npos) break;
    literals.push_back(code.substr(at + 1, close - at - 1));
    at = close;
  }
  return literals;
}

// Whether `text` is a CSS selector: lower-case names, classes, attributes.
bool is_selector(const std::string& text) {
  const bool plain = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789 .,#[]=_-") == std::string::npos;
  // One of these three signs is required, otherwise a plain sentence in lower case without accents
  // would pass for a selector.
  return plain && text.find_first_of(".[,") != std::string::npos;
}

TEST(PageScript, WritesNoSentenceOfItsOwn) {
  // A sentence has two words in a row; the script's own texts are names of
  // states, attributes and classes, selectors and the page's address.
  const std::vector<std::string> literals = string_literals(code_of(page_script()));
  // With no strings found the loop would check nothing and pass, so this also guards the
  // extraction itself.
  ASSERT_GT(literals.size(), 20U);
  for (const std::string& text : literals) {
    if (text == "use strict" || is_selector(text)) continue;
    // The bounds leave a character on each side of i, and adding to i instead of subtracting from
    // the size keeps an empty string from wrapping round.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      // The cast is needed because the bytes of accented letters can be negative as char, which
      // isalpha does not accept.
      EXPECT_FALSE(text[i] == ' ' && std::isalpha(static_cast<unsigned char>(text[i - 1])) != 0 &&
                   std::isalpha(static_cast<unsigned char>(text[i + 1])) != 0)
          << text;
    }
  }
  // The exemption above must not let a real sentence through, even one with a comma and a full
  // stop.
  EXPECT_FALSE(is_selector("Le chemin, coût 3."));
}

TEST(PageScript, FindsEveryTemplateItFillsInThePagesData) {
  const graphe dj = sample();
  // An exercise is used because a demonstration leaves out the templates that judge answers, which
  // the script names too.
  const std::string page =
      page_of("exemple.txt", dj, verification{}, make_run_model(dj, 0, {true, false}), drawn(), page_kind::exercise);
  const nlohmann::json templates = data_of(page)["phrases"];
  const std::string script = code_of(page_script());
  const std::string use = "said.";
  std::size_t used = 0;
  // The script reads its templates as members of said, so the lower-case letters and underscores
  // after the dot are the key to look up.
  for (std::size_t at = script.find(use); at != std::string::npos; at = script.find(use, at + 1)) {
    std::size_t end = at + use.size();
    while (end < script.size() && (std::islower(static_cast<unsigned char>(script[end])) != 0 || script[end] == '_'))
      ++end;
    const std::string name = script.substr(at + use.size(), end - at - use.size());
    EXPECT_TRUE(templates.contains(name) && templates[name].is_string()) << name;
    ++used;
  }
  // Finding almost no use would mean that the search no longer matches the script, and the checks
  // above would then prove nothing.
  EXPECT_GT(used, 10U);
}

}  // namespace

TEST(HtmlPage, CiphersTheDataOfAnExerciseSoThatItsAnswersAreNotReadAtAGlance) {
  // Every byte value and every length modulo 3 comes back as it went.
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  // Lengths 0 to 3 cover the three remainders, and 256 leaves 1 while going through each byte
  // value.
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, bytes.size()}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(decipher_data(cipher_data(bytes.substr(0, length))), bytes.substr(0, length));
  }
  // One byte becomes two characters and two padding signs, as in Base64. The exact result is fixed
  // here because a round trip alone would accept a change made to both functions.
  EXPECT_EQ(cipher_data("{"), "IQ==");
  const graphe dj = make_graph(3, {{0, 7, 1}, {1, 5, 2}});
  const run_model m = make_run_model(dj, 0, {true, false});
  const std::string page = page_of("exo.txt", dj, verification{}, m, drawn(), page_kind::exercise);
  // The cut ends at the first closing script tag of the page, so the data must come before the
  // page's own script.
  const std::string secret =
      page.substr(page.find("data-chiffre>"), page.find("</script>") - page.find("data-chiffre>"));
  for (const char* answer : {"\"apres\"", "Juste", "baisse"}) EXPECT_EQ(secret.find(answer), std::string::npos);
  // Pass 2 expands 1 at cost 7 and its arc of value 5 offers 2 the cost 12: the answers are absent
  // from the ciphered text but complete once deciphered.
  EXPECT_EQ(data_of(page)["etapes"][2]["question"]["offres"][0]["apres"], 12);
}
