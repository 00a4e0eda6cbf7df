/*
 * Checks that an output option doesn't overwrite a file it shouldn't. outputs_of() lists the files
 * a command line would write, facts_of() and head_of() get the identity, kind, size and first
 * bytes of a file, and holds_kind() tells whether those bytes are of the kind an option writes.
 * output_refusal() weighs all this and returns a French sentence, or an empty string when the
 * writing may go on. It is tested first on made-up facts, then on real links through its shorter
 * form. Each test that writes files has its own folder under temp_folder().
 */
#include "files/output_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/wording.h"
#include "plan/command_line.h"
#include "temp_files.h"

#if !defined(_WIN32)
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// The file most at risk: a graph the user wrote, named by mistake where an output is expected. Its
// head is enough to recognise it, though it announces 7 arcs and lists one.
const std::string kDescription = "exemple 5\nnb_arc 7\ngraphe\n0 4 1\nFIN\n";
// The length is given because the text holds null bytes, at the first of which a std::string made
// from the literal alone would end. The 16 bytes are the signature (8), the length of the first
// chunk (4) and its type (4).
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST(HoldsKind, TellsEachKindFromItsFirstBytes) {
  struct Case {
    const char* name;
    std::string head;
    // The kind asked about, not the kind the bytes have: one head is tried against several kinds.
    output_kind kind;
    bool holds;
  };
  // An opening word is not enough for a DOT: "graphe 3 nb_arc 0" is a description, so the brace
  // has to follow, and one inside a quoted name or a comment doesn't count. A description needs
  // the whole word nb_arc, which nb_arcs is not. A names file needs a number and then a tab, after
  // any comments and blank lines. One literal is split after \xBF because the 0 that follows would
  // otherwise be read as part of the hexadecimal escape.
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
      {"a description file", kDescription, output_kind::description, true},
      {"a description whose count word is far on", "exemple de graphe\n\t5\r\nnb_arc\f7", output_kind::description,
       true},
      {"a word that holds the count word", "g 5 nb_arcs 7 graphe FIN", output_kind::description, false},
      {"a table of roads as a description", "départ;arrivée;distance\nLyon;Paris;465\n", output_kind::description,
       false},
      {"a DIMACS graph as a description", "c routes\np sp 3 2\na 1 2 3\n", output_kind::description, false},
      {"a names file", "# villes\n\n  0 \tLyon\t4.84\t45.76\n", output_kind::names, true},
      {"a names file of CR line ends", "\r0\tLyon\r", output_kind::names, true},
      {"a names file after a byte order mark",
       "\xEF\xBB\xBF"
       "0\tLyon\n",
       output_kind::names, true},
      {"a description file as a names file", kDescription, output_kind::names, false},
      {"a table of roads as a names file", "Lyon\tParis\t465\n", output_kind::names, false},
      {"a line without its tab", "12 Lyon\n", output_kind::names, false},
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

// Makes up the facts of an existing file. The device is always 1, so two of these are the same
// file exactly when their indexes are equal.
file_facts regular_file(uint64_t index, uint64_t size) {
  file_facts f;
  f.kind = file_kind::regular;
  f.known = true;
  f.device = 1;
  f.index = index;
  f.size = size;
  return f;
}

// A file of `kind` other than a regular one, as the system describes it.
file_facts file_of_kind(file_kind kind, uint64_t index) {
  // `known` stays true and the size is 0, so a device or a FIFO made here can still be compared
  // with another file by its index.
  file_facts f = regular_file(index, 0);
  f.kind = kind;
  return f;
}

file_facts device(uint64_t index) { return file_of_kind(file_kind::character_device, index); }

TEST(OutputRefusal, RefusesWhatWouldDestroyAFile) {
  // Facts as they are made by default stand for a file that doesn't exist yet.
  const file_facts none;
  const file_facts input = regular_file(10, 40);
  const file_facts old_page = regular_file(20, 3000);
  const file_facts old_dot = regular_file(21, 300);
  const file_facts empty = regular_file(22, 0);
  const file_facts terminal = device(30);
  const named_output dot{"--dot", "g.dot", output_kind::dot};
  // With page.html as the file read, this is a command line whose two names were swapped: the page
  // would go over g.txt.
  const named_output html{"--html", "g.txt", output_kind::page};
  const named_output svg{"--svg", "a.svg", output_kind::svg};
  struct Case {
    const char* name;
    std::vector<named_output> outputs;
    // The facts and heads go with the outputs by position, one of each per output.
    std::vector<file_facts> facts;
    std::vector<file_head> heads;
    file_facts input;
    std::string file;
    // What standard output and standard error are open on.
    file_facts out, err;
    std::string refusal;
  };
  // An empty file may be overwritten even if it can't be read, since nothing is lost, but not when
  // standard error goes to it. A file with content has to be readable and of the option's kind.
  // FIFOs, sockets and character devices may be written, and a device may be named twice or be the
  // terminal as well; a block device or a folder may not be written. New files have no identity to
  // compare, so "./g.dot" and "g.dot" have to be matched by their names.
  const std::vector<Case> cases = {
      {"new files", {dot, svg}, {none, none}, {{}, {}}, input, "g.txt", terminal, terminal, ""},
      {"the file read",
       {dot},
       {input},
       {{kDescription}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : c'est le fichier lu, il n'est pas écrasé"},
      {"the file on standard input",
       {dot},
       {input},
       {{kDescription}},
       input,
       "-",
       terminal,
       terminal,
       "--dot \"g.dot\" : c'est le fichier lu (l'entrée standard), il n'est pas écrasé"},
      {"a file of another kind",
       {html},
       {old_dot},
       {{"digraph g {"}},
       input,
       "page.html",
       terminal,
       terminal,
       "--html \"g.txt\" : ce fichier n'est pas une page HTML, il n'est pas écrasé"},
      {"a description file",
       {dot},
       {old_page},
       {{kDescription}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : ce fichier n'est pas un dessin DOT, il n'est pas écrasé"},
      {"a file of its kind", {dot}, {old_dot}, {{"digraph g {"}}, input, "g.txt", terminal, terminal, ""},
      {"an empty file", {dot}, {empty}, {{}}, input, "g.txt", terminal, terminal, ""},
      {"a file that cannot be read",
       {dot},
       {old_dot},
       {{"", "permission refusée"}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : ce fichier ne peut pas être lu pour vérifier que c'est un dessin DOT (permission refusée), "
       "il "
       "n'est pas écrasé"},
      {"an empty file that cannot be read",
       {dot},
       {empty},
       {{"", "permission refusée"}},
       input,
       "g.txt",
       terminal,
       terminal,
       ""},
      {"a block device",
       {dot},
       {file_of_kind(file_kind::block_device, 31)},
       {{}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--dot \"g.dot\" : c'est un périphérique en mode bloc (un disque, une partition), il n'est pas écrasé"},
      {"a folder",
       {svg},
       {file_of_kind(file_kind::directory, 32)},
       {{}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--svg \"a.svg\" : c'est un dossier, il n'est pas écrasé"},
      {"a file of another kind of the system's",
       {svg},
       {file_of_kind(file_kind::other, 33)},
       {{}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--svg \"a.svg\" : ce n'est pas un fichier ordinaire, il n'est pas écrasé"},
      {"a FIFO and a socket",
       {dot, svg},
       {file_of_kind(file_kind::fifo, 34), file_of_kind(file_kind::socket, 35)},
       {{}, {}},
       input,
       "g.txt",
       terminal,
       terminal,
       ""},
      {"standard output's file",
       {dot},
       {old_dot},
       {{"digraph g {"}},
       input,
       "g.txt",
       old_dot,
       terminal,
       "--dot \"g.dot\" : c'est le fichier de la sortie standard, il n'est pas écrasé"},
      {"standard error's file",
       {dot},
       {empty},
       {{}},
       input,
       "g.txt",
       terminal,
       empty,
       "--dot \"g.dot\" : c'est le fichier de la sortie d'erreur, il n'est pas écrasé"},
      {"the terminal of standard output", {dot}, {terminal}, {{}}, input, "g.txt", terminal, terminal, ""},
      {"a device read", {dot}, {terminal}, {{}}, terminal, "-", terminal, terminal, ""},
      {"the file of an output before",
       {dot, svg},
       {old_dot, old_dot},
       {{"digraph g {"}, {"digraph g {"}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--svg \"a.svg\" : c'est aussi le fichier de --dot, il n'est pas écrasé"},
      {"a new file named twice",
       {dot, {"--html", "./g.dot", output_kind::page}},
       {none, none},
       {{}, {}},
       input,
       "g.txt",
       terminal,
       terminal,
       "--html \"./g.dot\" : c'est aussi le fichier de --dot, il n'est pas écrasé"},
      {"a device named twice", {dot, svg}, {terminal, terminal}, {{}, {}}, input, "g.txt", terminal, terminal, ""},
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
  // Options that weren't given have no entry, and --dot comes ahead of --html.
  ASSERT_EQ(outputs.size(), 2U);
  EXPECT_STREQ(outputs[0].option, "--dot");
  EXPECT_EQ(outputs[0].file, "g.dot");
  EXPECT_STREQ(outputs[1].option, "--html");
  EXPECT_EQ(outputs[1].kind, output_kind::page);
}

TEST(OutputsOf, ListsTheExportAndItsNamesFileWhereTheGraphMayHaveNames) {
  command_line cl;
  cl.file = "routes.txt";
  cl.exported = "out/g.txt";
  // Neither the names option nor the ending .txt says that the graph has names, so the export is
  // alone.
  std::vector<named_output> outputs = outputs_of(cl);
  ASSERT_EQ(outputs.size(), 1U);
  EXPECT_STREQ(outputs[0].option, "--exporter");
  EXPECT_EQ(outputs[0].kind, output_kind::description);
  cl.names = "noms.txt";
  outputs = outputs_of(cl);
  ASSERT_EQ(outputs.size(), 2U);
  // The names go beside the export: the file's name takes _noms before its ending, so the guard
  // also has to cover a file that the user never typed.
  EXPECT_EQ(outputs[1].file, "out/g_noms.txt");
  EXPECT_EQ(outputs[1].kind, output_kind::names);
  // The names option is taken back, so the second output can now come only from the ending .gr of
  // the file read.
  cl.names.reset();
  cl.file = "usa.gr";
  EXPECT_EQ(outputs_of(cl).size(), 2U);
}

TEST(FactsOf, KnowsOneFileByEachOfItsNames) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / "names";
  std::filesystem::create_directories(folder / "sous");
  const std::string file = (folder / "g.txt").string();
  ASSERT_TRUE(write_file(file, kDescription));
  const std::string other = (folder / "h.txt").string();
  // The same content as g.txt on purpose: the two may be told apart only by device and index.
  ASSERT_TRUE(write_file(other, kDescription));
  std::filesystem::create_hard_link(file, folder / "lien_dur.txt");
  const file_facts f = facts_of(file);
  EXPECT_TRUE(f.kind == file_kind::regular && f.known);
  EXPECT_EQ(f.size, kDescription.size());
  for (const std::filesystem::path& name :
       {folder / "." / "g.txt", folder / "sous" / ".." / "g.txt", folder / "lien_dur.txt"}) {
    SCOPED_TRACE(name.string());
    // A path through ".", one through ".." and a hard link all have to lead to the device and
    // index of g.txt.
    const file_facts g = facts_of(name.string());
    EXPECT_TRUE(g.known && g.device == f.device && g.index == f.index);
  }
  const file_facts h = facts_of(other);
  EXPECT_FALSE(h.device == f.device && h.index == f.index);
  EXPECT_EQ(facts_of((folder / "absent.txt").string()).kind, file_kind::absent);
  EXPECT_EQ(head_of(file, 7).bytes, "exemple");
  // Asking for more bytes than the file has gives the whole file and is not an error.
  EXPECT_EQ(head_of(file, 1000).bytes, kDescription);
  EXPECT_EQ(head_of(file, 1000).unreadable, "");
}

TEST(HeadOf, SaysWhyTheFirstBytesCannotBeRead) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / "heads";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    std::string file;
    const char* unreadable;
  };
  std::vector<Case> cases = {
      {"a missing file", (folder / "absent.png").string(), "fichier introuvable"},
      {"a folder", folder.string(), "c'est un dossier"},
  };
#if !defined(_WIN32)
  // Root reads a file whatever its mode.
  if (geteuid() != 0) {
    const std::string write_only = (folder / "g.png").string();
    ASSERT_TRUE(write_file(write_only, kDescription));
    // Write permission alone: the file could be overwritten, but its kind can't be checked first.
    ASSERT_EQ(chmod(write_only.c_str(), 0200), 0);
    cases.push_back({"a write-only file", write_only, "permission refusée"});
  }
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const file_head head = head_of(c.file, 16);
    EXPECT_EQ(head.unreadable, c.unreadable);
    // A head that couldn't be read comes with a reason and no bytes; without the reason it would
    // look like that of an empty file.
    EXPECT_EQ(head.bytes, "");
  }
}

#if !defined(_WIN32)
// Symbolic links are followed where the system has them as POSIX does.
TEST(OutputRefusal, TakesADanglingLinkForTheFileItWouldMake) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / "dangling";
  // create_symlink() throws if its name is taken, so links left by an earlier run have to go
  // first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sous");
  const std::string input = (folder / "g.txt").string();
  ASSERT_TRUE(write_file(input, kDescription));
  const auto at = [&folder](const char* name) { return (folder / name).string(); };
  // The targets a.svg, b.svg and c.svg are not created, so there is no device or index to compare:
  // the links have to be followed by name.
  std::filesystem::create_symlink("a.svg", folder / "la.svg");
  std::filesystem::create_symlink("../b.svg", folder / "sous" / "lb.svg");
  // Two steps: llb.svg leads to sous/lb.svg, whose target ../b.svg counts from sous and so is
  // b.svg in this folder. Counted from this folder instead, it would lie one level too high and
  // the clash would be missed.
  std::filesystem::create_symlink("sous/lb.svg", folder / "llb.svg");
  std::filesystem::create_symlink("c.svg", folder / "lc.svg");
  struct Case {
    const char* name;
    std::vector<named_output> outputs;
    std::string refusal;
  };
  // The refusal falls on the output named second, whether it is the link or the file itself. Two
  // links clash only if they end at one file: la.svg and lc.svg don't.
  const std::vector<Case> cases = {
      {"a link and its file",
       {{"--svg", at("a.svg"), output_kind::svg}, {"--png", at("la.svg"), output_kind::png}},
       "--png " + quoted(at("la.svg")) + " : c'est aussi le fichier de --svg, il n'est pas écrasé"},
      {"a file and its link",
       {{"--png", at("la.svg"), output_kind::png}, {"--svg", at("a.svg"), output_kind::svg}},
       "--svg " + quoted(at("a.svg")) + " : c'est aussi le fichier de --png, il n'est pas écrasé"},
      {"links of links, each read from its own folder",
       {{"--dot", at("b.svg"), output_kind::dot}, {"--svg", at("llb.svg"), output_kind::svg}},
       "--svg " + quoted(at("llb.svg")) + " : c'est aussi le fichier de --dot, il n'est pas écrasé"},
      {"links to two files",
       {{"--svg", at("la.svg"), output_kind::svg}, {"--png", at("lc.svg"), output_kind::png}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This form takes only the outputs and the name of the file read; facts and heads are not
    // handed to it.
    EXPECT_EQ(output_refusal(c.outputs, input), c.refusal);
  }
}
#endif

#if !defined(_WIN32)
TEST(FactsOf, TellsEachKindOfFile) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / "kinds";
  // mkfifo(), mknod() and bind() fail on a name that exists, so what an earlier run left is
  // cleared first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "tube").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string file;
    file_kind kind;
  };
  // A folder and a FIFO can be made without special rights. The kinds below are added only where
  // the system provides them or lets this process make them.
  std::vector<Case> cases = {{folder.string(), file_kind::directory}, {fifo, file_kind::fifo}};
  if (std::filesystem::exists("/dev/null")) cases.push_back({"/dev/null", file_kind::character_device});
  // A block device of a major number kept for local use, which no driver
  // has: nothing can be written to it by mistake. Only where the system lets
  // this process make one.
  const std::string disk = (folder / "disque").string();
  if (mknod(disk.c_str(), S_IFBLK | 0600, makedev(240, 0)) == 0) cases.push_back({disk, file_kind::block_device});
  const std::string socket_file = (folder / "prise").string();
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  // Set to zero throughout, which also ends the path: std::string::copy() below adds no null byte.
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  // sun_path is a short array of fixed size. The strict comparison keeps a byte for the ending
  // null; with a longer temporary folder the socket's case is left out rather than cut short.
  if (fd >= 0 && socket_file.size() < sizeof address.sun_path) {
    socket_file.copy(address.sun_path, socket_file.size());
    // bind() is what creates the socket's file; nothing has to listen on it for its kind to be
    // read.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      cases.push_back({socket_file, file_kind::socket});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(facts_of(c.file).kind, c.kind);
  }
  // Closing the descriptor doesn't remove the socket's file, which stays in the folder.
  if (fd >= 0) close(fd);
}
#endif

}  // namespace
