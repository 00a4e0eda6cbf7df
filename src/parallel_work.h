// Work on several threads, for large arrays: filling one on several threads
// at once, or making one while other work runs. A fresh page costs a fault
// when first written, and the faults, not the writing, are most of the time
// a large fresh array takes: 10 to 15 µs a page of 4 KiB on a virtual
// machine, against 0.2 µs to write it. The kernel takes the faults of
// different threads side by side: four threads fill 32 MB of fresh pages in
// a third of the time one takes. Starting a thread costs tens of µs: small
// arrays stay on the calling thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// libstdc++ built for Windows threads before GCC 13 has no std::thread.
#if !defined(__GLIBCXX__) || defined(_GLIBCXX_HAS_GTHREADS)
#include <exception>
#include <system_error>
#include <thread>
#define GRAPHE_HAS_THREADS 1
#endif

namespace graphe_internal {

// The bytes below which an array stays on the calling thread, and the bytes
// each further thread filling it takes at least: the faults of 8 MiB take
// about 25 ms.
inline constexpr std::size_t kBytesPerThread = std::size_t{8} << 20;
// More threads than this fill no faster: the faults then wait on each other.
inline constexpr unsigned kMostFillThreads = 4;

// Sets each of the `count` objects from `first` to `value`, on up to
// kMostFillThreads threads, one per kBytesPerThread bytes, as many as
// the machine runs at once. If a thread cannot be started, the calling
// thread fills its part. Returns once every part is filled.
template <typename T>
void parallel_fill(T* first, std::size_t count, const T& value) {
  // A thread's copy may not throw: an exception leaving a thread ends the program.
  static_assert(std::is_trivially_copyable_v<T>, "parallel_fill() copies plain values only");
  std::size_t parts = 1;
#if defined(GRAPHE_HAS_THREADS)
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  parts = std::min({count / (kBytesPerThread / sizeof(T)) + 1, std::size_t{cores}, std::size_t{kMostFillThreads}});
#endif
  // Part p is objects count * p / parts to count * (p + 1) / parts, in 64
  // bits: count * parts may not fit a 32-bit size_t.
  const auto fill_part = [first, count, parts, &value](std::size_t p) {
    const auto begin = static_cast<std::size_t>(uint64_t{count} * p / parts);
    const auto end = static_cast<std::size_t>(uint64_t{count} * (p + 1) / parts);
    std::fill(first + begin, first + end, value);
  };
  std::size_t started = 1;  // parts 1 to started - 1 go to threads
#if defined(GRAPHE_HAS_THREADS)
  std::vector<std::thread> helpers;
  helpers.reserve(parts - 1);
  try {
    for (; started < parts; ++started) helpers.emplace_back(fill_part, started);
  } catch (const std::system_error&) {
    // No thread to spare: the parts not handed out are filled below.
  }
#endif
  for (std::size_t p = started; p < parts; ++p) fill_part(p);
  fill_part(0);
#if defined(GRAPHE_HAS_THREADS)
  for (std::thread& helper : helpers) helper.join();
#endif
}

// Runs `here` on the calling thread and, if `apart`, `beside` on a thread of
// its own at the same time: an exception from either comes out here once
// both have ended. Otherwise, or if no thread can be started, runs `here`
// then `beside`, the first exception ending both.
template <typename Here, typename Beside>
void side_by_side(bool apart, Here here, Beside beside) {
#if defined(GRAPHE_HAS_THREADS)
  if (apart) {
    std::exception_ptr failed;
    std::thread helper;
    try {
      helper = std::thread([&beside, &failed] {
        try {
          beside();
        } catch (...) {
          failed = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      apart = false;
    }
    if (apart) {
      try {
        here();
      } catch (...) {
        helper.join();
        throw;
      }
      helper.join();
      if (failed) std::rethrow_exception(failed);
      return;
    }
  }
#else
  (void)apart;
#endif
  here();
  beside();
}

}  // namespace graphe_internal
