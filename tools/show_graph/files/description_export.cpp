/*
 * Writes a graph and the names and places of its vertices as text, through a buffer that is
 * flushed a chunk at a time. The first short write is remembered, later text is dropped, and
 * finish() reports the outcome. export_graph() runs the two writers in turn, the description
 * first, and stops at the first file that fails.
 */
#include "files/description_export.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/file_kind.h"
#include "files/output_guard.h"
#include "files/whole_file_write.h"

namespace {

// Bytes gathered before each write.
constexpr std::size_t kWriteChunk = std::size_t{1} << 16;

// A buffer of text written to a file a chunk at a time.
struct chunked_writer {
  std::FILE* out = nullptr;
  std::vector<char> bytes;
  bool good = true;
};

void flush_chunk(chunked_writer& w) {
  // After a failed write nothing more is sent to the file, so the error code that fwrite() left is
  // not overwritten by a later one.
  if (w.good && !w.bytes.empty()) w.good = std::fwrite(w.bytes.data(), 1, w.bytes.size(), w.out) == w.bytes.size();
  w.bytes.clear();
}

void put(chunked_writer& w, std::string_view text) {
  w.bytes.insert(w.bytes.end(), text.begin(), text.end());
  if (w.bytes.size() >= kWriteChunk) flush_chunk(w);
}

template <typename Number>
void put_number(chunked_writer& w, Number value) {
  char text[32];
  // to_chars() ignores the locale and writes the shortest text that reads back to the same
  // floating-point value, at most 24 characters for a double.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  put(w, std::string_view(text, error == std::errc() ? static_cast<std::size_t>(end - text) : 0));
}

chunked_writer writer_to(std::FILE* out) {
  chunked_writer w;
  w.out = out;
  // The 256 bytes beyond the chunk take the text that crosses the limit, so short pieces do not
  // make the buffer grow.
  w.bytes.reserve(kWriteChunk + 256);
  return w;
}

bool finish(chunked_writer& w) {
  flush_chunk(w);
  return w.good;
}

std::string base_name(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string export_label(const std::string& source) {
  std::string label = base_name(source);
  const std::size_t dot = label.rfind('.');
  // A dot in front is kept: ".gr" stays whole, while "a.b.gr" gives "a.b".
  if (dot != std::string::npos && dot > 0) label.erase(dot);
  for (char& c : label) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so accented UTF-8 names survive; without the unsigned cast they
    // could be negative and pass for control characters.
    if (byte <= 0x20 || byte == 0x7F) c = '_';
  }
  if (label.empty() || label == "nb_arc" || label == "graphe" || label == "FIN") return "export";
  return label;
}

bool write_description(std::FILE* out, const graphe& dj, const std::string& label) {
  chunked_writer w = writer_to(out);
  put(w, label);
  put(w, " ");
  put_number(w, dj.nbSommets);
  put(w, "\nnb_arc ");
  put_number(w, dj.nbArcs);
  put(w, "\ngraphe\n");
  const std::size_t arcs = nombreArcsLus(dj);
  for (std::size_t k = 0; k < arcs && w.good; ++k) {
    put_number(w, dj.Initial[k]);
    put(w, " ");
    put_number(w, dj.Val[k]);
    put(w, " ");
    put_number(w, dj.Term[k]);
    put(w, "\n");
  }
  put(w, "FIN\n");
  return finish(w);
}

bool has_names(const vertex_names& names) {
  return !names.places.empty() ||
         std::any_of(names.names.begin(), names.names.end(), [](const std::string& n) { return !n.empty(); });
}

bool write_names(std::FILE* out, const vertex_names& names, int32_t vertex_count) {
  chunked_writer w = writer_to(out);
  const auto n = static_cast<std::size_t>(std::max(vertex_count, 0));
  const bool placed = !names.places.empty();
  for (std::size_t v = 0; v < n && w.good; ++v) {
    const bool named = v < names.names.size() && !names.names[v].empty();
    // With places, no vertex below `n` is skipped; without them, only the named ones get a line.
    if (!named && !placed) continue;
    put_number(w, v);
    put(w, "\t");
    if (named) {
      put(w, names.names[v]);
    } else {
      put_number(w, v);
    }
    if (placed && v < names.places.size()) {
      put(w, "\t");
      put_number(w, names.places[v].x);
      put(w, "\t");
      put_number(w, names.places[v].y);
    }
    put(w, "\n");
  }
  return finish(w);
}

bool names_beside(const std::string& file) { return !written_in_place(facts_of(file).kind); }

std::string names_file_beside(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  const std::size_t dot = file.rfind('.');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  // The dot must come after the first character of the base name: in "v1.2/routes" or ".txt" it
  // starts no ending.
  const bool ending = dot != std::string::npos && dot > name_start;
  return ending ? file.substr(0, dot) + "_noms" + file.substr(dot) : file + "_noms";
}

export_fault export_graph(const std::string& file, const graphe& dj, const vertex_names& names,
                          const std::string& label) {
  std::string why = write_whole_file_by(file, [&](std::FILE* out) { return write_description(out, dj, label); });
  if (!why.empty()) return {file, why};
  // A failure from here on leaves the description written.
  if (!has_names(names) || !names_beside(file)) return {};
  const std::string beside = names_file_beside(file);
  why = write_whole_file_by(beside, [&](std::FILE* out) { return write_names(out, names, dj.nbSommets); });
  if (!why.empty()) return {beside, why};
  return {};
}
