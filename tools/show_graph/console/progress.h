// One line of progress on standard error during a long run: what the run is
// doing and how far it is, redrawn in place, and erased before the run ends
// or writes another line there.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

// The steps the line shows; a new step is drawn at once.
enum class progress_step { none, reading, computing, exact_costs, drawing, writing };

// A run shorter than this shows nothing.
inline constexpr std::chrono::milliseconds kProgressDelay{1000};
// The line of one step is redrawn at most this often.
inline constexpr std::chrono::milliseconds kProgressInterval{250};

struct progress {
  std::ostream* out = nullptr;  // where the line is drawn; null: nothing is ever drawn
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
  std::chrono::steady_clock::time_point start;     // when the run began
  std::chrono::steady_clock::time_point drawn_at;  // when the line was last drawn
  progress_step step = progress_step::none;        // the step drawn last, none once erased
  std::size_t columns = 0;                         // the columns the line covers, 0 when none is shown
};

// progress_wanted()
//
// Whether a run shows its progress: only on a terminal, and not when the
// results go to the terminal too, where the line would mix with them.
bool progress_wanted(bool error_is_terminal, bool output_is_terminal);

// A progress starting now, drawn on std::cerr when progress_wanted() says so
// of this process's standard error and standard output.
progress standard_error_progress();

// progress_due()
//
// Whether the line of `step` is to be drawn now: once the run has lasted
// kProgressDelay, at once for a new step, and kProgressInterval after the
// last draw for the same step. Reads the clock: call it every so many bytes
// or lines, not for each one.
bool progress_due(const progress& p, progress_step step);

// progress_draw()
//
// Draws `line`, fitted() to one row, in place of the line shown, and flushes.
void progress_draw(progress& p, progress_step step, const std::string& line);

// progress_draw() of `line` if progress_due().
void progress_show(progress& p, progress_step step, const std::string& line);

// progress_erase()
//
// Blanks the line shown, if any, and leaves the cursor at its start, where
// the next line of standard error begins.
void progress_erase(progress& p);

// The progress whose line report() erases before writing its own, so that a
// fault never follows a progress line on the same row; null for none.
void set_report_progress(progress* p);
void erase_report_progress();
