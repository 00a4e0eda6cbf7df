// The page that show_graph --html writes, opened in a real browser,
// Chromium without a window: its script shows the pass that the address
// asks for (#etape=K), each vertex as deroulement()'s record has it then,
// and the path of the vertex it names (&sommet=V) at the last pass; and the sample's page
// looks as the README shows it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "drawing/dot_drawing.h"
#include "main.h"
#include "model/pass_states.h"
#include "temp_files.h"

namespace {

const std::string kShowGraph = SHOW_GRAPH_PROGRAM;
const std::string kChromium = CHROMIUM_PROGRAM;
const std::string kExamples = EXAMPLES_FOLDER;

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The standard output of the shell command `command`; `status` its status.
std::string output_of(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
  status = pclose(pipe);
  return out;
}

// Runs Chromium with `arguments` and returns what it writes on standard
// output. Each run has a profile of its own, since tests run side by side;
// there is no sandbox, which a container or a run as root refuses, for a
// page of this machine's own.
std::string chromium(const std::string& arguments) {
  static int runs = 0;
  const std::string profile = temp_folder() + "/chromium-" + std::to_string(++runs);
  int status = 0;
  std::string out = output_of(shell_quoted(kChromium) + " --headless --no-sandbox --disable-gpu --hide-scrollbars " +
                                  "--user-data-dir=" + shell_quoted(profile) + " " + arguments + " 2>/dev/null",
                              status);
  EXPECT_EQ(status, 0) << arguments;
  return out;
}

// The page's DOM once its script has run, opened at `fragment`.
std::string dom_at(const std::string& page, const std::string& fragment) {
  return chromium("--dump-dom " + shell_quoted("file://" + page + fragment));
}

// Writes the page of the graph file `file` from its folder `folder` to
// `page` with show_graph, as a person would run it.
void write_page(const std::string& folder, const std::string& file, const std::string& page) {
  int status = 0;
  // Under LeakSanitizer, what Graphviz keeps is left aside, as in the tests
  // that draw; elsewhere these variables are not read.
  const std::string leaks =
      "ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=" + shell_quoted(GRAPHVIZ_LEAKS) +
      ":print_suppressions=0 ";
  output_of("cd " + shell_quoted(folder) + " && " + leaks + shell_quoted(kShowGraph) + " --html " + shell_quoted(page) +
                " " + shell_quoted(file) + " >/dev/null",
            status);
  ASSERT_EQ(status, 0) << file;
}

// The passes of the graph file `path` from vertex 0, and the record.
run_model passes_of(const std::string& path, graphe& dj) {
  console_buf quiet(console_buf::keeps::counts);
  const cout_redirect to(&quiet);
  lectureVerifiee(dj, path);
  return make_run_model(dj, 0, {true, false});
}

// Per vertex of the drawing in `dom`, its data-etat, and its classes.
// The value of attribute `name` in the start tag `tag`, empty if none.
std::string attribute(const std::string& tag, const std::string& name) {
  const std::string begin = " " + name + "=\"";
  const std::size_t at = tag.find(begin);
  if (at == std::string::npos) return "";
  const std::size_t from = at + begin.size();
  return tag.substr(from, tag.find('"', from) - from);
}

struct drawn_vertex {
  std::string state;
  std::string classes;
};
std::map<std::size_t, drawn_vertex> drawn_vertices(const std::string& dom) {
  std::map<std::size_t, drawn_vertex> vertices;
  const std::string group = "<g id=\"s";
  for (std::size_t at = dom.find(group); at != std::string::npos; at = dom.find(group, at + 1)) {
    const std::string tag = dom.substr(at, dom.find('>', at) - at);
    const std::string number = attribute(tag, "data-sommet");
    if (!number.empty())
      vertices[std::stoul(number)] = drawn_vertex{attribute(tag, "data-etat"), attribute(tag, "class")};
  }
  return vertices;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Opens `page` at each pass of `passes` and checks that every vertex drawn
// is in its state, that the passes table or list marks that pass alone, and
// that the number shown is that pass.
void expect_every_pass_shown(const std::string& page, const run_model& passes, const std::vector<std::size_t>& shown) {
  for (const std::size_t k : shown) {
    SCOPED_TRACE("pass " + std::to_string(k));
    const std::string dom = dom_at(page, "#etape=" + std::to_string(k));
    const pass_view view = view_at(passes, k);
    const std::map<std::size_t, drawn_vertex> drawn = drawn_vertices(dom);
    ASSERT_EQ(drawn.size(), view.vertices.size());
    for (std::size_t v = 0; v < view.vertices.size(); ++v) {
      EXPECT_EQ(drawn.at(v).state, state_name(view.vertices[v].state)) << v;
    }
    EXPECT_NE(dom.find("data-etape=\"" + std::to_string(k) + "\" class=\"courante\""), std::string::npos);
    EXPECT_EQ(occurrences(dom, "class=\"courante\""), 1U);
    EXPECT_NE(dom.find("<output id=\"numero-etape\">" + std::to_string(k) + "</output>"), std::string::npos);
  }
}

TEST(PageInBrowser, ShowsEachPassOfTheSampleAsTheRecordHasIt) {
  const std::string page = temp_folder() + "/exemple.html";
  write_page(kExamples, "exemple.txt", page);
  graphe dj;
  const run_model passes = passes_of(kExamples + "/exemple.txt", dj);
  expect_every_pass_shown(page, passes, {0, 1, 2, 3, 4, 5});
}

TEST(PageInBrowser, ShowsThePassesOfARandomGraphAsTheRecordHasThem) {
  // 40 vertices, past the size of a table: the passes come as a list.
  std::mt19937 rng(2024);
  std::ostringstream text;
  text << "aleatoire 40\nnb_arc 120\ngraphe\n";
  for (int k = 0; k < 120; ++k) text << rng() % 40 << ' ' << rng() % 21 << ' ' << rng() % 40 << '\n';
  text << "FIN\n";
  const std::string& folder = temp_folder();
  ASSERT_TRUE(write_file(folder + "/aleatoire.txt", text.str()));
  const std::string page = folder + "/aleatoire.html";
  write_page(folder, "aleatoire.txt", page);
  graphe dj;
  const run_model passes = passes_of(folder + "/aleatoire.txt", dj);
  const std::size_t last = last_pass(passes);
  ASSERT_GT(last, 3U);
  expect_every_pass_shown(page, passes, {0, 1, last / 2, last});
  // Without a pass in the address, pass 0.
  EXPECT_NE(dom_at(page, "").find("data-etape=\"0\" class=\"courante\""), std::string::npos);
}

TEST(PageInBrowser, DrawsThePathOfTheVertexNamedInTheAddress) {
  const std::string page = temp_folder() + "/chemin.html";
  write_page(kExamples, "exemple.txt", page);
  graphe dj;
  const run_model passes = passes_of(kExamples + "/exemple.txt", dj);
  std::vector<int32_t> path;
  ASSERT_EQ(cheminVers(passes.paths, 4, path), etatChemin::trouve);
  // Before the last pass, the path is not known yet.
  const std::string early = dom_at(page, "#etape=1&sommet=4");
  EXPECT_EQ(early.find("class=\"node chemin\""), std::string::npos);
  EXPECT_NE(early.find("Le meilleur chemin du sommet 4 s'affiche à la dernière étape."), std::string::npos);
  const std::string dom = dom_at(page, "#etape=5&sommet=4");
  std::set<std::size_t> on_path;
  for (const auto& [v, drawn] : drawn_vertices(dom)) {
    if (drawn.classes.find("chemin") != std::string::npos) on_path.insert(v);
  }
  EXPECT_EQ(on_path, std::set<std::size_t>(path.begin(), path.end()));
  const std::vector<std::size_t> tree = passes.tree;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const std::string edge = "<g id=\"a" + std::to_string(tree[static_cast<std::size_t>(path[i])]) + "\"";
    const std::size_t at = dom.find(edge);
    ASSERT_NE(at, std::string::npos) << edge;
    const std::string classes = attribute(dom.substr(at, dom.find('>', at) - at), "class");
    EXPECT_NE((" " + classes + " ").find(" chemin "), std::string::npos) << edge << classes;
  }
  EXPECT_NE(dom.find("Chemin du sommet 0 au sommet 4 : 0 → 2 → 1 → 3 → 4, coût 11."), std::string::npos);
}

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture of `url` as a window of 1280 x 960 shows it.
std::string screenshot(const std::string& url, const std::string& picture) {
  chromium("--window-size=1280,960 --screenshot=" + shell_quoted(picture) + " " + shell_quoted(url));
  return file_bytes(picture);
}

TEST(PageInBrowser, ShowsTheSampleAsTheReadmePictureDoes) {
  const std::string& folder = temp_folder();
  write_page(kExamples, "exemple.txt", folder + "/exemple.html");
  ASSERT_TRUE(write_file(folder + "/blanche.html", "<!DOCTYPE html>\n<html lang=\"fr\"><title>-</title></html>\n"));
  const std::string blank = screenshot("file://" + folder + "/blanche.html", folder + "/blanche.png");
  const std::string made = PICTURE_MADE;
  const std::string picture = screenshot("file://" + folder + "/exemple.html#etape=2", made);
  ASSERT_EQ(picture.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  // A page that shows nothing makes a picture of a few kilobytes at most.
  EXPECT_GT(picture.size(), 10 * blank.size());
  // Another Chromium lays text out a pixel apart: the README's picture is
  // compared where the Chromium that made it, named beside it, runs.
  int status = 0;
  const std::string version = output_of(shell_quoted(kChromium) + " --version 2>/dev/null", status);
  const std::string made_by = file_bytes(kExamples + "/exemple_page.chromium");
  if (version != made_by) {
    GTEST_SKIP() << "examples/exemple_page.png was made by " << made_by << "this is " << version;
  }
  EXPECT_TRUE(picture == file_bytes(kExamples + "/exemple_page.png"))
      << made << " is not examples/exemple_page.png: look at it and copy it there";
}

}  // namespace
