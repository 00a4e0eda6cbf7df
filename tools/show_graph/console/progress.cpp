#include "console/progress.h"

#include <iostream>
#include <string>

#include "console/progress_text.h"
#include "console/terminal.h"

namespace {

progress* report_progress = nullptr;

}  // namespace

bool progress_wanted(bool error_is_terminal, bool output_is_terminal) {
  return error_is_terminal && !output_is_terminal;
}

progress standard_error_progress() {
  progress p;
  if (progress_wanted(error_is_terminal(), output_is_terminal())) p.out = &std::cerr;
  p.start = p.now();
  return p;
}

bool progress_due(const progress& p, progress_step step) {
  if (p.out == nullptr) return false;
  const std::chrono::steady_clock::time_point now = p.now();
  if (now - p.start < kProgressDelay) return false;
  return step != p.step || now - p.drawn_at >= kProgressInterval;
}

void progress_draw(progress& p, progress_step step, const std::string& line) {
  if (p.out == nullptr) return;
  const std::string shown = fitted(line);
  // The line before is blanked first, as a longer one would leave its end.
  // A line's bytes are as many as the columns it covers, or more.
  if (p.columns > 0) *p.out << '\r' << std::string(p.columns, ' ');
  *p.out << '\r' << shown << std::flush;
  p.columns = shown.size();
  p.step = step;
  p.drawn_at = p.now();
}

void progress_show(progress& p, progress_step step, const std::string& line) {
  if (progress_due(p, step)) progress_draw(p, step, line);
}

void progress_erase(progress& p) {
  if (p.out == nullptr || p.columns == 0) return;
  *p.out << '\r' << std::string(p.columns, ' ') << '\r' << std::flush;
  p.columns = 0;
  p.step = progress_step::none;
}

void set_report_progress(progress* p) { report_progress = p; }

void erase_report_progress() {
  if (report_progress != nullptr) progress_erase(*report_progress);
}
