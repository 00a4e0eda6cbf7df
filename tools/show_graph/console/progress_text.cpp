#include "console/progress_text.h"

#include <string>

#include "model/wording.h"

namespace {

constexpr uint64_t kKilobyte = 1000;
constexpr uint64_t kMegabyte = 1000 * kKilobyte;

std::string bytes_text(uint64_t bytes) {
  if (bytes < kMegabyte) return std::to_string(bytes / kKilobyte) + " ko";
  return std::to_string(bytes / kMegabyte) + " Mo";
}

// " (P %)", the share `done` is of `whole`, rounded down, at most 100.
std::string percentage(uint64_t done, uint64_t whole) {
  const uint64_t share = done >= whole ? 100 : done * 100 / whole;
  return " (" + std::to_string(share) + " %)";
}

// A byte that continues a UTF-8 character: the text is not cut before it.
bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The last `room` bytes of `text` at most, from the start of a character.
std::string tail_of(const std::string& text, std::size_t room) {
  std::size_t from = text.size() - room;
  while (from < text.size() && continues_character(text[from])) ++from;
  return text.substr(from);
}

}  // namespace

std::string reading_text(const std::string& source, uint64_t done, int64_t size) {
  const std::string head = "lecture de ";
  std::string counts = " : " + bytes_text(done);
  if (size >= 0) {
    counts += " sur " + bytes_text(static_cast<uint64_t>(size)) + percentage(done, static_cast<uint64_t>(size));
  }
  const std::string cut = "…";
  const std::size_t room = kProgressWidth - head.size() - counts.size();
  if (source.size() <= room) return head + source + counts;
  return head + cut + tail_of(source, room - cut.size()) + counts;
}

std::string writing_text(uint64_t done, uint64_t expected) {
  std::string line = "écriture des résultats : " + counted(done, "ligne");
  if (expected > 0 && done <= expected) line += " sur " + std::to_string(expected) + percentage(done, expected);
  return line;
}

std::string fitted(const std::string& line) {
  std::string out = line;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  if (out.size() <= kProgressWidth) return out;
  std::size_t end = kProgressWidth;
  while (end > 0 && continues_character(out[end])) --end;
  out.resize(end);
  return out;
}
