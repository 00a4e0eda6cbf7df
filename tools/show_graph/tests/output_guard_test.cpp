#include "files/output_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plan/command_line.h"
#include "temp_files.h"

namespace {

const std::string kDescription = "exemple 5\nnb_arc 7\ngraphe\n0 4 1\nFIN\n";
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST(HoldsKind, TellsEachKindFromItsFirstBytes) {
  struct Case {
    const char* name;
    std::string head;
    output_kind kind;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"show_graph's page", "<!DOCTYPE html>\n<html lang=\"fr\">", output_kind::page, true},
      {"a page in small letters", "<!doctype html><title>x</title>", output_kind::page, true},
      {"a page without a DOCTYPE", "\n  <html>", output_kind::page, true},
      {"a page after a byte order mark", "\xEF\xBB\xBF<!DOCTYPE html>", output_kind::page, true},
      {"Graphviz's SVG", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>", output_kind::svg, true},
      {"a bare SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\">", output_kind::svg, true},
      {"an SVG with its DOCTYPE first", "<!DOCTYPE svg PUBLIC", output_kind::svg, true},
      {"show_graph's DOT", "digraph graphe {\n  rankdir=LR;", output_kind::dot, true},
      {"an undirected DOT", "graph{a--b}", output_kind::dot, true},
      {"a strict DOT with a quoted name", "strict digraph \"mon { graphe\" {", output_kind::dot, true},
      {"a DOT after comments", "// dessin\n/* de\n show_graph */\n# ligne\nDiGraph G {", output_kind::dot, true},
      {"a PNG", kPng, output_kind::png, true},
      // The description files a swapped argument would destroy.
      {"a description file as a page", kDescription, output_kind::page, false},
      {"a description file as an SVG", kDescription, output_kind::svg, false},
      {"a description file as a DOT", kDescription, output_kind::dot, false},
      {"a description file as a PNG", kDescription, output_kind::png, false},
      {"a description labelled graphe", "graphe 3 nb_arc 0 graphe FIN", output_kind::dot, false},
      {"a description labelled graph", "graph 3 nb_arc 0 graphe FIN", output_kind::dot, false},
      {"a description labelled digraph", "digraph\n3\nnb_arc 1\ngraphe\n0 1 1\nFIN\n", output_kind::dot, false},
      // Each kind for another.
      {"a page as an SVG", "<!DOCTYPE html>", output_kind::svg, false},
      {"an SVG as a page", "<?xml version=\"1.0\"?>", output_kind::page, false},
      {"a DOT as a page", "digraph graphe {", output_kind::page, false},
      {"a PNG as a DOT", kPng, output_kind::dot, false},
      {"a DOT as a PNG", "digraph graphe {", output_kind::png, false},
      {"a PNG cut short", kPng.substr(0, 7), output_kind::png, false},
      {"a DOT cut before its brace", "digraph graphe", output_kind::dot, false},
      {"a comment never closed", "/* digraph g {", output_kind::dot, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(holds_kind(c.head, c.kind), c.holds);
  }
}

file_facts regular_file(uint64_t index, uint64_t size) {
  file_facts f;
  f.exists = f.regular = f.known = true;
  f.device = 1;
  f.index = index;
  f.size = size;
  return f;
}

file_facts device(uint64_t index) {
  file_facts f = regular_file(index, 0);
  f.regular = false;
  return f;
}

TEST(OutputRefusal, RefusesWhatWouldDestroyAFile) {
  const file_facts none;
  const file_facts input = regular_file(10, 40);
  const file_facts old_page = regular_file(20, 3000);
  const file_facts old_dot = regular_file(21, 300);
  const file_facts empty = regular_file(22, 0);
  const file_facts terminal = device(30);
  const named_output dot{"--dot", "g.dot", output_kind::dot};
  const named_output html{"--html", "g.txt", output_kind::page};
  const named_output svg{"--svg", "a.svg", output_kind::svg};
  struct Case {
    const char* name;
    std::vector<named_output> outputs;
    std::vector<file_facts> facts;
    std::vector<std::string> heads;
    file_facts input;
    std::string file;
    file_facts out, err;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"new files", {dot, svg}, {none, none}, {"", ""}, input, "g.txt", terminal, terminal, ""},
      {"the file read",
       {dot},
       {input},
       {kDescription},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : c'est le fichier lu, il n'est pas écrasé"},
      {"the file on standard input",
       {dot},
       {input},
       {kDescription},
       input,
       "-",
       terminal,
       terminal,
       "--dot \"g.dot\" : c'est le fichier lu (l'entrée standard), il n'est pas écrasé"},
      {"a file of another kind",
       {html},
       {old_dot},
       {"digraph g {"},
       input,
       "page.html",
       terminal,
       terminal,
       "--html \"g.txt\" : ce fichier n'est pas une page HTML, il n'est pas écrasé"},
      {"a description file",
       {dot},
       {old_page},
       {kDescription},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : ce fichier n'est pas un dessin DOT, il n'est pas écrasé"},
      {"a file of its kind", {dot}, {old_dot}, {"digraph g {"}, input, "g.txt", terminal, terminal, ""},
      {"an empty file", {dot}, {empty}, {""}, input, "g.txt", terminal, terminal, ""},
      {"a file that cannot be read", {dot}, {old_dot}, {""}, input, "g.txt", terminal, terminal, ""},
      {"standard output's file",
       {dot},
       {old_dot},
       {"digraph g {"},
       input,
       "g.txt",
       old_dot,
       terminal,
       "--dot \"g.dot\" : c'est le fichier de la sortie standard, il n'est pas écrasé"},
      {"standard error's file",
       {dot},
       {empty},
       {""},
       input,
       "g.txt",
       terminal,
       empty,
       "--dot \"g.dot\" : c'est le fichier de la sortie d'erreur, il n'est pas écrasé"},
      {"the terminal of standard output", {dot}, {terminal}, {""}, input, "g.txt", terminal, terminal, ""},
      {"a device read", {dot}, {terminal}, {""}, terminal, "-", terminal, terminal, ""},
      {"the file of an output before",
       {dot, svg},
       {old_dot, old_dot},
       {"digraph g {", "digraph g {"},
       input,
       "g.txt",
       terminal,
       terminal,
       "--svg \"a.svg\" : c'est aussi le fichier de --dot, il n'est pas écrasé"},
      {"a new file named twice",
       {dot, {"--html", "./g.dot", output_kind::page}},
       {none, none},
       {"", ""},
       input,
       "g.txt",
       terminal,
       terminal,
       "--html \"./g.dot\" : c'est aussi le fichier de --dot, il n'est pas écrasé"},
      {"a device named twice", {dot, svg}, {terminal, terminal}, {"", ""}, input, "g.txt", terminal, terminal, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(output_refusal(c.outputs, c.facts, c.heads, c.input, c.file, c.out, c.err), c.refusal);
  }
}

TEST(OutputsOf, ListsTheOutputsAskedForInTheOrderOfTheOptions) {
  command_line cl;
  cl.html = "p.html";
  cl.dot = "g.dot";
  const std::vector<named_output> outputs = outputs_of(cl);
  ASSERT_EQ(outputs.size(), 2U);
  EXPECT_STREQ(outputs[0].option, "--dot");
  EXPECT_EQ(outputs[0].file, "g.dot");
  EXPECT_STREQ(outputs[1].option, "--html");
  EXPECT_EQ(outputs[1].kind, output_kind::page);
}

TEST(FactsOf, KnowsOneFileByEachOfItsNames) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / "names";
  std::filesystem::create_directories(folder / "sous");
  const std::string file = (folder / "g.txt").string();
  ASSERT_TRUE(write_file(file, kDescription));
  const std::string other = (folder / "h.txt").string();
  ASSERT_TRUE(write_file(other, kDescription));
  std::filesystem::create_hard_link(file, folder / "lien_dur.txt");
  const file_facts f = facts_of(file);
  EXPECT_TRUE(f.exists && f.regular && f.known);
  EXPECT_EQ(f.size, kDescription.size());
  for (const std::filesystem::path& name :
       {folder / "." / "g.txt", folder / "sous" / ".." / "g.txt", folder / "lien_dur.txt"}) {
    SCOPED_TRACE(name.string());
    const file_facts g = facts_of(name.string());
    EXPECT_TRUE(g.known && g.device == f.device && g.index == f.index);
  }
  const file_facts h = facts_of(other);
  EXPECT_FALSE(h.device == f.device && h.index == f.index);
  EXPECT_FALSE(facts_of((folder / "absent.txt").string()).exists);
  EXPECT_EQ(head_of(file, 7), "exemple");
  EXPECT_EQ(head_of(file, 1000), kDescription);
}

}  // namespace
