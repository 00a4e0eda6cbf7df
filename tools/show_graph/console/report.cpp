#include "console/report.h"

#include <iostream>

#include "console/progress.h"

void report(const std::string& message) {
  erase_report_progress();
  std::cerr << "show_graph : " << message << '\n' << std::flush;
}

void report_line(const std::string& line) {
  erase_report_progress();
  std::cerr << line << std::flush;
}

int fail(const std::string& message) {
  report(message);
  return kStatusFailed;
}
