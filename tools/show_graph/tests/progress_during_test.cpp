#include "console/progress_during.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <sstream>
#include <string>
#include <thread>

#include "console/progress.h"
#include "console/progress_text.h"

namespace {

using std::chrono::milliseconds;
using time_point = std::chrono::steady_clock::time_point;

// A progress drawn into `out`, whose run has lasted `lasted` by its clock,
// which stands still.
progress lasted_for(std::ostream& out, milliseconds lasted) {
  progress p;
  p.out = &out;
  const time_point now = time_point() + lasted;
  p.now = [now] { return now; };
  p.start = time_point();
  return p;
}

const std::string kLine = std::string("\r") + kExactCostsText;

TEST(ProgressDuring, DrawsTheLineAtOnceWhenTheRunHasLastedLongEnough) {
  std::ostringstream out;
  progress p = lasted_for(out, milliseconds(1500));
  bool ran = false;
  progress_during(p, progress_step::exact_costs, kExactCostsText, [&] {
    ran = true;
    EXPECT_EQ(out.str(), kLine);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(p.step, progress_step::exact_costs);
}

// A stream buffer that says, to another thread, whether it was written to.
struct watched_buffer : std::stringbuf {
  std::atomic<bool> written{false};

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::streamsize put = std::stringbuf::xsputn(s, n);
    written = true;
    return put;
  }
  int_type overflow(int_type c) override {
    const int_type put = std::stringbuf::overflow(c);
    written = true;
    return put;
  }
};

// A step that begins before the delay is over and lasts past it: the line is
// drawn meanwhile. The step waits for it, so that the test needs no timing.
TEST(ProgressDuring, DrawsTheLineOnceTheDelayIsOverDuringALongStep) {
  watched_buffer buffer;
  std::ostream out(&buffer);
  progress p = lasted_for(out, kProgressDelay - milliseconds(50));
  bool written_at_once = true;
  progress_during(p, progress_step::exact_costs, kExactCostsText, [&] {
    written_at_once = buffer.written;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!buffer.written && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(milliseconds(10));
    }
  });
  EXPECT_FALSE(written_at_once);
  EXPECT_EQ(buffer.str(), kLine);
  EXPECT_EQ(p.step, progress_step::exact_costs);
}

TEST(ProgressDuring, DrawsNothingForAShortStep) {
  std::ostringstream out;
  progress p = lasted_for(out, milliseconds(0));
  progress_during(p, progress_step::exact_costs, kExactCostsText, [] {});
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(p.step, progress_step::none);
}

TEST(ProgressDuring, DrawsNothingWhereNoLineIsShown) {
  progress p;
  bool ran = false;
  progress_during(p, progress_step::exact_costs, kExactCostsText, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(p.step, progress_step::none);
}

TEST(ProgressDuring, PassesTheStepsExceptionOnAfterStoppingItsThread) {
  std::ostringstream out;
  progress p = lasted_for(out, milliseconds(0));
  EXPECT_THROW(progress_during(p, progress_step::exact_costs, kExactCostsText, [] { throw std::bad_alloc(); }),
               std::bad_alloc);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
