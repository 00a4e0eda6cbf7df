// The workshop's entry layer against the native programs' own outputs on
// the same files: what the page shows is what graphe and show_graph print.
#include "entry/workshop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

std::string file_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kSample = file_text(EXAMPLES_FOLDER "/exemple.txt");

// The line that show_graph writes on standard error, without its name.
std::string refusal_of(const std::string& err_file) {
  const std::string err = file_text(err_file);
  const std::string prefix = "show_graph : ";
  const std::size_t at = err.rfind(prefix);
  return err.substr(at + prefix.size(), err.size() - at - prefix.size() - 1);
}

TEST(Workshop, WordsTheFindingsAsTheCheckDoes) {
  EXPECT_EQ(workshop_findings(file_text(EXAMPLES_FOLDER "/fautes.txt"), "fautes.txt", "", ""),
            file_text(SHOW_GRAPH_DATA "/fautes_check.out"));
}

TEST(Workshop, WordsTheNamesFindingsAndRefusesThemAsTheRunDoes) {
  const std::string names = file_text(SHOW_GRAPH_DATA "/noms_fautes.txt");
  const std::string err = file_text(SHOW_GRAPH_DATA "/noms_fautes.err");
  const std::string graph_findings = "aucune erreur et aucun avertissement\n";
  EXPECT_EQ(workshop_findings(kSample, "exemple.txt", names, "noms_fautes.txt"),
            graph_findings + err.substr(0, err.rfind("show_graph : ")));
  const workshop_page page = workshop_html(kSample, "exemple.txt", names, "noms_fautes.txt", 0, "", false);
  EXPECT_EQ(page.html, "");
  EXPECT_EQ(page.refusal, refusal_of(SHOW_GRAPH_DATA "/noms_fautes.err"));
}

TEST(Workshop, PrintsTheModuleLinesOfTheTypicalUse) {
  const std::string typical = file_text(MODULE_DATA "/typical_use.out");
  EXPECT_EQ(workshop_module_lines(kSample, 0), typical.substr(0, typical.rfind("vers ")));
}

TEST(Workshop, RefusesAStartOutsideTheGraphAsTheRunDoes) {
  struct refused {
    const char* name;
    std::string text;
    int32_t start;
    const char* err;
  };
  const refused cases[] = {
      {"past the last vertex", kSample, 5, SHOW_GRAPH_DATA "/outside.err"},
  };
  for (const refused& c : cases) {
    SCOPED_TRACE(c.name);
    const workshop_page page = workshop_html(c.text, "g.txt", "", "", c.start, "", false);
    EXPECT_EQ(page.html, "");
    EXPECT_EQ(page.refusal, refusal_of(c.err));
    EXPECT_EQ(workshop_drawing(c.text, "", c.start), "");
  }
}

TEST(Workshop, MakesThePageWithItsDataAndItsDrawing) {
  const workshop_page page =
      workshop_html(kSample, "exemple.txt", "", "", 0, "<svg><g id=\"s0\" class=\"node\"></g></svg>", true);
  EXPECT_EQ(page.refusal, "");
  EXPECT_NE(page.html.find("<title>exemple.txt : exercice</title>"), std::string::npos);
  EXPECT_NE(page.html.find("id=\"donnees-etapes\""), std::string::npos);
  EXPECT_NE(page.html.find("data-sommet=\"0\""), std::string::npos);
  EXPECT_EQ(workshop_drawing(kSample, "", 0).rfind("digraph", 0), 0U);
}

TEST(Workshop, WritesBackTheGraphItReads) {
  EXPECT_EQ(workshop_description(workshop_graph(kSample, "")),
            "{\"noms\":\"\",\"texte\":" + nlohmann::json(kSample).dump() + "}");
  const std::string named = workshop_description(workshop_graph(kSample, "2\tLyon\n"));
  EXPECT_EQ(nlohmann::json::parse(named).at("noms"), "2\tLyon\n");
}

TEST(Workshop, WritesNothingOfWhatIsNoGraph) {
  const char* const cases[] = {"",
                               "[]",
                               "{\"sommets\": 2}",
                               "{\"sommets\": 1, \"initiaux\": [0], \"valeurs\": [1.5], \"terminaux\": [0]}",
                               "{\"sommets\": 1, \"initiaux\": [0, 0], \"valeurs\": [1], \"terminaux\": [0]}",
                               "{\"sommets\": 4294967296, \"initiaux\": [], \"valeurs\": [], \"terminaux\": []}"};
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(workshop_description(c), "{\"noms\":\"\",\"texte\":\"\"}");
  }
}

}  // namespace
