#include "console/progress_during.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Draws the line of a step when it is due, unless the step ends first.
struct watcher {
  std::mutex m;
  std::condition_variable ended_cv;
  bool ended = false;
  std::thread drawer;

  // Stops the thread, whether it drew the line or not.
  void end() {
    if (!drawer.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(m);
      ended = true;
    }
    ended_cv.notify_one();
    drawer.join();
  }
};

}  // namespace

void progress_during(progress& p, progress_step step, const std::string& line, const std::function<void()>& work) {
  progress_show(p, step, line);
  if (p.out == nullptr || p.step == step) {
    work();
    return;
  }
  // The clock of `p` says how long the run has lasted; the thread waits the
  // rest of the delay.
  const std::chrono::steady_clock::duration wait = kProgressDelay - (p.now() - p.start);
  watcher w;
  try {
    w.drawer = std::thread([&p, &w, step, &line, wait] {
      std::unique_lock<std::mutex> lock(w.m);
      if (!w.ended_cv.wait_for(lock, wait, [&w] { return w.ended; })) progress_draw(p, step, line);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the step goes on without its line.
  }
  try {
    work();
  } catch (...) {
    w.end();
    throw;
  }
  w.end();
}
