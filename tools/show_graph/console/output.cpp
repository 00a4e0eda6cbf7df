#include "console/output.h"

#include <cstddef>
#include <cstdio>
#include <iostream>

#include "console/progress.h"
#include "console/report.h"
#include "console/terminal.h"

void buffer_standard_output() {
  // The buffer must outlive every write: it lives as long as the program.
  static char buffer[std::size_t{1} << 16];
  if (!lines_flushed()) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

bool lines_flushed() {
  static const bool terminal = output_is_terminal();
  return terminal;
}

void write_at_once(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (lines_flushed()) std::cout.flush();
}

void write_lines(std::string_view text) {
  if (!lines_flushed()) {
    write_at_once(text);
    return;
  }
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t size = end == std::string_view::npos ? text.size() : end + 1;
    write_at_once(text.substr(0, size));
    text.remove_prefix(size);
  }
}

void write_each(const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) write_at_once(piece);
}

int checked_output(int status) {
  if (std::cout.flush()) return status;
  report("écriture impossible sur la sortie standard : les résultats sont perdus");
  return kStatusFailed;
}
