#include "support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <streambuf>

namespace {

// Keeps every byte written and the text length at each flush.
class recording_buf : public std::streambuf {
 public:
  captured_output out;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) out.text += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    out.text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    out.flushes.push_back(out.text.size());
    return 0;
  }
};

}  // namespace

captured_output capture_cout(const std::function<void()>& body) {
  recording_buf buf;
  std::streambuf* const old = std::cout.rdbuf(&buf);
  body();
  std::cout.rdbuf(old);
  return buf.out;
}

bool flushed_after_every_line(const captured_output& out) {
  std::vector<std::size_t> line_ends;
  for (std::size_t i = 0; i < out.text.size(); ++i) {
    if (out.text[i] == '\n') line_ends.push_back(i + 1);
  }
  return line_ends == out.flushes;
}

namespace {

// A directory of this process's own, since CTest runs test processes side by
// side; removed when the process ends.
struct temp_dir {
  std::filesystem::path path;
  temp_dir() {
    std::random_device seed;
    path = std::filesystem::temp_directory_path() /
           ("graphe_tests_" + std::to_string(seed()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(path);
  }
  ~temp_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::string write_temp_file(const std::string& contents) {
  static temp_dir dir;
  static int count = 0;
  const std::filesystem::path path = dir.path / ("input_" + std::to_string(count++) + ".txt");
  std::ofstream(path, std::ios::binary) << contents;
  return path.string();
}

std::string fixture(const std::string& name) { return std::string(GRAPHE_TEST_DATA) + "/" + name; }

graphe make_graph(int32_t nbSommets, int32_t nbArcs, const std::vector<arc>& arcs) {
  graphe dj;
  dj.nbSommets = nbSommets;
  dj.nbArcs = nbArcs;
  for (const arc& a : arcs) {
    dj.Initial.push_back(a.initial);
    dj.Val.push_back(a.val);
    dj.Term.push_back(a.term);
  }
  return dj;
}

graphe make_graph(int32_t nbSommets, const std::vector<arc>& arcs) {
  return make_graph(nbSommets, static_cast<int32_t>(arcs.size()), arcs);
}

void expect_same_record(const graphe& got, const graphe& want) {
  EXPECT_EQ(got.nbSommets, want.nbSommets);
  EXPECT_EQ(got.nbArcs, want.nbArcs);
  EXPECT_EQ(got.Initial, want.Initial);
  EXPECT_EQ(got.Val, want.Val);
  EXPECT_EQ(got.Term, want.Term);
}
