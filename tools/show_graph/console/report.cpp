#include "console/report.h"

#include <iostream>

#include "console/progress.h"

namespace {

// Standard output's lines written so far go out before a line of standard
// error, so that both streams sent to one file keep the order of the run.
void output_before_report() { std::cout.flush(); }

}  // namespace

void report(const std::string& message) {
  output_before_report();
  erase_report_progress();
  std::cerr << "show_graph : " << message << '\n' << std::flush;
}

void report_line(const std::string& line) {
  output_before_report();
  erase_report_progress();
  std::cerr << line << std::flush;
}

int fail(const std::string& message) {
  report(message);
  return kStatusFailed;
}
