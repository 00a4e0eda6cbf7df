// A step of a run that gives no news of how far it is, with its progress line.
#pragma once

#include <functional>
#include <string>

#include "console/progress.h"

// progress_during()
//
// Runs `work` with the line `line` of `step` on `p`: drawn at once when
// progress_due(), and otherwise drawn by a thread of its own once the run
// has lasted kProgressDelay, should `work` last so long. `work` must neither
// draw on `p` nor write where `p` draws. Its exceptions pass through, the
// thread stopped first.
void progress_during(progress& p, progress_step step, const std::string& line, const std::function<void()>& work);
