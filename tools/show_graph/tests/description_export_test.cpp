/*
 * Checks that a graph written as a description file reads back as the same record, and that its
 * names and places survive in a second file beside it. The tests export into the temporary folder,
 * compare the bytes written with literal text, then load them again with lecture or
 * read_vertex_names. The rest covers when the names file is left out, what a failed export
 * reports, and how labels and file names are derived.
 */
#include "files/description_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "files/road_csv.h"
#include "model/vertex_names.h"
#include "support.h"

namespace {

// Binary mode keeps line endings as they are on disk, so the comparisons are byte for byte.
std::string read_whole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What lecture() reads back from the description of `dj`.
graphe read_back(const graphe& dj, std::string& text) {
  const std::string file = temp_folder() + "/export.txt";
  EXPECT_EQ(export_graph(file, dj, vertex_names{}, "export").why, "");
  text = read_whole(file);
  graphe back;
  // lecture runs with cout redirected into this buffer. The buffer is declared before the
  // redirection, so it is destroyed after it and cout never points to a dead buffer.
  console_buf sink(console_buf::keeps::counts);
  const cout_redirect quiet(&sink);
  EXPECT_TRUE(lecture(back, file));
  return back;
}

struct RecordCase {
  const char* name;
  graphe record;
  std::string text;
};

TEST(ExportGraph, WritesWhatLectureReadsBackIntoTheSameRecord) {
  // An arc line holds departure, value and arrival, in that order. nb_arc repeats the declared
  // count even when it differs from the lines that follow: the third case declares 5 and writes 2.
  // The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
  const RecordCase cases[] = {
      {"the sample", sample_graph(),
       "export 5\nnb_arc 7\ngraphe\n0 4 1\n0 1 2\n1 5 3\n2 2 1\n2 8 3\n3 3 4\n4 1 0\nFIN\n"},
      {"no arc", make_graph(3, {}), "export 3\nnb_arc 0\ngraphe\nFIN\n"},
      {"counts the arcs do not match, ends outside the graph, the 32-bit bounds",
       make_graph(2, 5, {{0, -2147483647 - 1, 7}, {-3, 2147483647, 1}}),
       "export 2\nnb_arc 5\ngraphe\n0 -2147483648 7\n-3 2147483647 1\nFIN\n"},
      {"a negative vertex count", make_graph(-4, {{0, 1, 0}}), "export -4\nnb_arc 1\ngraphe\n0 1 0\nFIN\n"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    const graphe back = read_back(c.record, text);
    EXPECT_EQ(text, c.text);
    expect_same_record(back, c.record);
  }
}

TEST(ExportGraph, WritesTheNamesFileThatReadsBackTheSameNamesAndPlaces) {
  graphe dj;
  // Vertices are numbered by first appearance: Washington 0, Québec 1, Zürich 2. The second road
  // leaves Québec's coordinates blank, and those of the first road must stay.
  std::istringstream csv(
      "de;à;km;x1;y1;x2;y2\n"
      "\"Washington, DC\";Québec;1100;-77.0369;38.9072;-71.2082;46.8139\n"
      "Québec;Zürich;6000;;;8.541694;47.376887\n");
  const format_reading r = read_road_csv(csv, dj);
  ASSERT_EQ(r.findings.errors, 0U);
  const std::string file = temp_folder() + "/villes.txt";
  EXPECT_EQ(export_graph(file, dj, r.names, export_label("routes.csv")).why, "");
  EXPECT_EQ(read_whole(file), "routes 3\nnb_arc 2\ngraphe\n0 1100 1\n1 6000 2\nFIN\n");
  const std::string names_file = temp_folder() + "/villes_noms.txt";
  EXPECT_EQ(read_whole(names_file),
            "0\tWashington, DC\t-77.0369\t38.9072\n1\tQuébec\t-71.2082\t46.8139\n2\tZürich\t8.541694\t47.376887\n");
  std::ifstream in(names_file, std::ios::binary);
  const names_reading back = read_vertex_names(in, dj.nbSommets);
  EXPECT_EQ(back.found, 0U);
  EXPECT_EQ(back.names.names, r.names.names);
  ASSERT_EQ(back.names.places.size(), 3U);
  for (std::size_t v = 0; v < 3; ++v) {
    // Exact equality is intended: the decimal text written must convert back to the very same
    // double.
    EXPECT_EQ(back.names.places[v].x, r.names.places[v].x);
    EXPECT_EQ(back.names.places[v].y, r.names.places[v].y);
  }
}

TEST(ExportGraph, NamesAPlacedVertexWithoutANameByItsNumberAndSkipsAnUnplacedOneWithout) {
  vertex_names placed;
  placed.places = {{1.5, 2}, {-0.1, 3}};
  std::string text;
  const std::string file = temp_folder() + "/placed.txt";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(write_names(out, placed, 2));
  // Closing flushes the stream; read_whole could otherwise miss text still in the buffer.
  std::fclose(out);
  EXPECT_EQ(read_whole(file), "0\t0\t1.5\t2\n1\t1\t-0.1\t3\n");

  vertex_names named;
  named.names = {"", "B", ""};
  // Opening with "wb" empties the file, so the first half's lines cannot show up in this result.
  out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(write_names(out, named, 3));
  std::fclose(out);
  EXPECT_EQ(read_whole(file), "1\tB\n");
  EXPECT_FALSE(has_names(vertex_names{{"", ""}, {}}));
}

TEST(ExportGraph, WritesNoNamesFileWithoutNames) {
  const std::string file = temp_folder() + "/sans_noms.txt";
  EXPECT_EQ(export_graph(file, sample_graph(), vertex_names{}, "g").why, "");
  // The suffix is added to the stem, even one that already ends in _noms.
  EXPECT_FALSE(std::ifstream(temp_folder() + "/sans_noms_noms.txt").good());
}

// /dev/null is a device of POSIX systems, written in place.
#ifndef _WIN32
TEST(ExportGraph, WritesNoNamesFileBesideAFileWrittenInPlace) {
  EXPECT_FALSE(names_beside("/dev/null"));
  // A path that does not exist yet still counts as an ordinary file, which gets a names file.
  EXPECT_TRUE(names_beside(temp_folder() + "/nouveau.txt"));
  vertex_names named;
  named.names = {"A", "B", "C", "D", "E"};
  // Five names match the five vertices of the sample, so only the nature of the target keeps the
  // names from being written.
  EXPECT_EQ(export_graph("/dev/null", sample_graph(), named, "g").why, "");
}
#endif

TEST(ExportGraph, SaysWhichFileItCouldNotWrite) {
  // The folder "nulle" is not there, so opening the file fails; the fault carries the full path as
  // given and the reason.
  const export_fault fault = export_graph(temp_folder() + "/nulle/part.txt", sample_graph(), vertex_names{}, "g");
  EXPECT_EQ(fault.file, temp_folder() + "/nulle/part.txt");
  EXPECT_EQ(fault.why, "dossier introuvable");
}

TEST(ExportGraph, MakesALabelAndANamesFileNameFromTheFileNames) {
  // A label drops the folder and the last ending, and turns spaces into underscores. "graphe" is
  // replaced by "export", as that word opens the arc list in the file. A leading dot does not
  // start an ending, so ".csv" stays whole.
  EXPECT_EQ(export_label("data/routes.csv"), "routes");
  EXPECT_EQ(export_label("USA-road-d.NY.gr"), "USA-road-d.NY");
  EXPECT_EQ(export_label("mes routes.csv"), "mes_routes");
  EXPECT_EQ(export_label("graphe.csv"), "export");
  EXPECT_EQ(export_label("-"), "-");
  EXPECT_EQ(export_label(".csv"), ".csv");
  EXPECT_EQ(names_file_beside("out/g.txt"), "out/g_noms.txt");
  // The dot belongs to the folder, so the suffix goes at the very end.
  EXPECT_EQ(names_file_beside("out.d/g"), "out.d/g_noms");
  EXPECT_EQ(names_file_beside(".g"), ".g_noms");
}

}  // namespace
