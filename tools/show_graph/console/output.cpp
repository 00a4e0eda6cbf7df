#include "console/output.h"

#include <iostream>

#include "console/progress.h"
#include "console/report.h"

void write_at_once(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout.flush();
}

void write_lines(std::string_view text) {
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
