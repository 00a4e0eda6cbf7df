#include "files/output_guard.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_error.h"
#include "files/final_name.h"
#include "files/standard_input.h"
#include "model/wording.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Enough of a file's beginning to tell its kind, comments before a DOT
// heading included.
constexpr std::size_t kHeadBytes = 4096;

// The text after a UTF-8 byte order mark and blanks, from `at`.
std::size_t skip_blanks(const std::string& text, std::size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  return at;
}

std::size_t text_start(const std::string& head) {
  const std::string mark = "\xEF\xBB\xBF";
  return skip_blanks(head, head.compare(0, mark.size(), mark) == 0 ? mark.size() : 0);
}

// Whether `text` holds `word` at `at`, case aside.
bool holds_at(const std::string& text, std::size_t at, const std::string& word) {
  if (text.size() < at || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  }
  return true;
}

// A character of a DOT identifier: letters, digits, underscores, and any
// byte of a UTF-8 character beyond ASCII.
bool in_identifier(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || c == '_' || u >= 0x80;
}

// The text after blanks and DOT comments (// and # to the line's end, /* */).
std::size_t skip_dot_blanks(const std::string& text, std::size_t at) {
  for (;;) {
    at = skip_blanks(text, at);
    if (holds_at(text, at, "//") || holds_at(text, at, "#")) {
      at = text.find('\n', at);
      if (at == std::string::npos) return text.size();
    } else if (holds_at(text, at, "/*")) {
      at = text.find("*/", at + 2);
      if (at == std::string::npos) return text.size();
      at += 2;
    } else {
      return at;
    }
  }
}

// Skips the DOT keyword `word` at `at`, a whole word; false if it is not there.
bool skip_keyword(const std::string& text, std::size_t& at, const std::string& word) {
  if (!holds_at(text, at, word)) return false;
  const std::size_t end = at + word.size();
  if (end < text.size() && in_identifier(text[end])) return false;
  at = end;
  return true;
}

// [strict] (graph | digraph) [name] {
bool holds_dot_heading(const std::string& text) {
  std::size_t at = skip_dot_blanks(text, text_start(text));
  if (skip_keyword(text, at, "strict")) at = skip_dot_blanks(text, at);
  if (!skip_keyword(text, at, "digraph") && !skip_keyword(text, at, "graph")) return false;
  at = skip_dot_blanks(text, at);
  if (at < text.size() && text[at] == '"') {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      if (text[at] == '\\') ++at;
    }
    ++at;
  } else {
    while (at < text.size() && (in_identifier(text[at]) || text[at] == '.' || text[at] == '-')) ++at;
  }
  at = skip_dot_blanks(text, at);
  return at < text.size() && text[at] == '{';
}

// Whether `text` holds the word "nb_arc" between the blanks of a
// description file.
bool holds_arc_count_word(const std::string& text) {
  const char* const blanks = " \t\n\r\v\f";
  std::size_t at = text.find_first_not_of(blanks);
  while (at != std::string::npos) {
    const std::size_t end = std::min(text.find_first_of(blanks, at), text.size());
    if (text.compare(at, end - at, "nb_arc") == 0) return true;
    at = text.find_first_not_of(blanks, end);
  }
  return false;
}

// Whether the first line of `text` that a names file reads, after a UTF-8
// byte order mark, blank lines and those of '#' aside, begins with a number
// and a tab.
bool holds_names_line(const std::string& text) {
  std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::size_t first = text.find_first_not_of(' ', at);
    if (first < end && text[first] != '#' && text[first] != '\t') {
      std::size_t i = first;
      if (text[i] == '+' || text[i] == '-') ++i;
      const std::size_t digits = i;
      while (i < end && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
      if (i == digits) return false;
      while (i < end && text[i] == ' ') ++i;
      return i < end && text[i] == '\t';
    }
    at = end + 1;
  }
  return false;
}

// The names of the same place: the same file once made, as far as the
// system can tell before it is, a dangling link leading where it would make
// its file; the name itself where it cannot.
std::string place_of(const std::string& file) {
  try {
    const std::filesystem::path end(final_name(file));
    return std::filesystem::weakly_canonical(std::filesystem::absolute(end)).string();
  } catch (const std::exception&) {
    return file;
  }
}

bool same_file(const file_facts& a, const file_facts& b) {
  return a.known && b.known && a.device == b.device && a.index == b.index;
}

std::string refused(const named_output& out, const std::string& why) {
  return std::string(out.option) + " " + quoted(out.file) + " : " + why + ", il n'est pas écrasé";
}

#if defined(_WIN32)
file_facts facts_of_handle(HANDLE h) {
  file_facts f;
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return f;
  const DWORD type = GetFileType(h);
  f.kind = type == FILE_TYPE_CHAR   ? file_kind::character_device
           : type == FILE_TYPE_PIPE ? file_kind::fifo
                                    : file_kind::other;
  BY_HANDLE_FILE_INFORMATION info;
  if (type != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)) return f;
  f.known = true;
  f.device = info.dwVolumeSerialNumber;
  f.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  f.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? file_kind::directory : file_kind::regular;
  f.size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return f;
}
#else
file_facts facts_of_stat(const struct stat& st) {
  file_facts f;
  f.kind = file_kind_of_mode(st.st_mode);
  f.known = true;
  f.device = static_cast<uint64_t>(st.st_dev);
  f.index = static_cast<uint64_t>(st.st_ino);
  f.size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return f;
}
#endif

}  // namespace

bool holds_kind(const std::string& head, output_kind kind) {
  switch (kind) {
    case output_kind::png: return head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    case output_kind::page: {
      const std::size_t at = text_start(head);
      return holds_at(head, at, "<!doctype html") || holds_at(head, at, "<html");
    }
    case output_kind::svg: {
      const std::size_t at = text_start(head);
      return holds_at(head, at, "<?xml") || holds_at(head, at, "<svg") || holds_at(head, at, "<!doctype svg");
    }
    case output_kind::dot: return holds_dot_heading(head);
    case output_kind::description: return holds_arc_count_word(head);
    case output_kind::names: return holds_names_line(head);
  }
  return false;
}

const char* kind_words(output_kind kind) {
  switch (kind) {
    case output_kind::dot: return "un dessin DOT";
    case output_kind::svg: return "un dessin SVG";
    case output_kind::png: return "une image PNG";
    case output_kind::page: return "une page HTML";
    case output_kind::description: return "un fichier de description";
    case output_kind::names: return "un fichier des noms";
  }
  return "";
}

std::string output_refusal(const std::vector<named_output>& outputs, const std::vector<file_facts>& facts,
                           const std::vector<file_head>& heads, const file_facts& input_facts, const std::string& input,
                           const file_facts& stdout_facts, const file_facts& stderr_facts) {
  const auto regular = [](const file_facts& f) { return f.kind == file_kind::regular; };
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const named_output& out = outputs[i];
    const file_facts& f = facts[i];
    if (regular(input_facts) && same_file(f, input_facts)) {
      return refused(out, input == kStandardInput ? "c'est le fichier lu (l'entrée standard)" : "c'est le fichier lu");
    }
    if (written_in_place(f.kind)) continue;
    if (f.kind != file_kind::absent && !regular(f)) return refused(out, non_regular_refusal(f.kind));
    if (regular(stdout_facts) && same_file(f, stdout_facts)) {
      return refused(out, "c'est le fichier de la sortie standard");
    }
    if (regular(stderr_facts) && same_file(f, stderr_facts)) {
      return refused(out, "c'est le fichier de la sortie d'erreur");
    }
    for (std::size_t j = 0; j < i; ++j) {
      // An earlier output written in place, or refused, is no file of its own.
      if (facts[j].kind != f.kind) continue;
      const bool before_too = regular(f) ? same_file(f, facts[j]) : place_of(out.file) == place_of(outputs[j].file);
      if (before_too) return refused(out, std::string("c'est aussi le fichier de ") + outputs[j].option);
    }
    if (!regular(f) || f.size == 0) continue;
    // A file whose kind cannot be told could be anything: a description
    // file that only its owner may read, for instance.
    if (!heads[i].unreadable.empty()) {
      return refused(out, std::string("ce fichier ne peut pas être lu pour vérifier que c'est ") +
                              kind_words(out.kind) + " (" + heads[i].unreadable + ")");
    }
    if (!holds_kind(heads[i].bytes, out.kind)) {
      return refused(out, std::string("ce fichier n'est pas ") + kind_words(out.kind));
    }
  }
  return "";
}

file_facts facts_of(const std::string& file) {
  if (file.empty() || file.find('\0') != std::string::npos) return {};
#if defined(_WIN32)
  const HANDLE h = CreateFileA(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  const file_facts f = facts_of_handle(h);
  CloseHandle(h);
  return f;
#else
  struct stat st = {};
  if (stat(file.c_str(), &st) != 0) return {};
  return facts_of_stat(st);
#endif
}

file_facts facts_of_stream(int fd) {
#if defined(_WIN32)
  return facts_of_handle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
#else
  struct stat st = {};
  if (fstat(fd, &st) != 0) return {};
  return facts_of_stat(st);
#endif
}

file_head head_of(const std::string& file, std::size_t most) {
  file_head head;
  errno = 0;
  std::FILE* const in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) {
    head.unreadable = file_error_reason_for(file, {errno, std::generic_category()}, file_use::reading);
    return head;
  }
  head.bytes.assign(most, '\0');
  errno = 0;
  head.bytes.resize(std::fread(&head.bytes[0], 1, most, in));
  if (std::ferror(in) != 0) {
    head.unreadable = file_error_reason({errno, std::generic_category()}, file_use::reading);
    head.bytes.clear();
  }
  std::fclose(in);
  return head;
}

std::string output_refusal(const std::vector<named_output>& outputs, const std::string& input) {
  if (outputs.empty()) return "";
  std::vector<file_facts> facts;
  std::vector<file_head> heads;
  for (const named_output& out : outputs) {
    facts.push_back(facts_of(out.file));
    // Only a regular file is opened: a FIFO would wait for a writer.
    const bool judged = facts.back().kind == file_kind::regular && facts.back().size > 0;
    heads.push_back(judged ? head_of(out.file, kHeadBytes) : file_head{});
  }
  const file_facts input_facts = input == kStandardInput ? facts_of_stream(0) : facts_of(input);
  return output_refusal(outputs, facts, heads, input_facts, input, facts_of_stream(1), facts_of_stream(2));
}
