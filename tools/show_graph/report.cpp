#include "report.h"

#include <iostream>

#include "progress.h"

void report(const std::string& message) {
  erase_report_progress();
  std::cerr << "show_graph : " << message << '\n' << std::flush;
}

int fail(const std::string& message) {
  report(message);
  return kStatusFailed;
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string counted(uint64_t n, const char* word) { return std::to_string(n) + " " + word + (n > 1 ? "s" : ""); }
