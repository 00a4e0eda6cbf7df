#include "failing_allocator.h"

#include <cstdlib>
#include <new>

namespace {

struct allocator_state {
  bool armed = false;  // counting, and failing as asked
  std::size_t calls = 0;
  std::size_t fail_at = 0;
  std::size_t limit = 0;
  bool failed = false;
};

// Constant-initialized, so that the allocations made before main() find it
// ready, and disarmed.
allocator_state state;

void* allocate(std::size_t size) {
  if (state.armed) {
    ++state.calls;
    if (state.calls == state.fail_at || size > state.limit) {
      state.failed = true;
      throw std::bad_alloc();
    }
  }
  // malloc(0) may give null; a request of 0 bytes still gets its own block.
  if (void* p = std::malloc(size > 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocate_or_null(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

failing_run run_failing(const std::function<void()>& call, std::size_t fail_at, std::size_t limit) {
  failing_run run;
  state = allocator_state{true, 0, fail_at, limit, false};
  try {
    call();
  } catch (const std::bad_alloc&) {
    run.threw = true;
  } catch (...) {
    state.armed = false;
    throw;
  }
  state.armed = false;
  run.failed = state.failed;
  run.allocations = state.calls;
  return run;
}

void unwatched(const std::function<void()>& body) {
  const bool armed = state.armed;
  state.armed = false;
  try {
    body();
  } catch (...) {
    state.armed = armed;
    throw;
  }
  state.armed = armed;
}

// The replacements. Every form that allocates goes through allocate() and
// every form that releases through free(), so that memory taken by one form
// and given back by another, as the library may do, stays matched. The
// aligned forms are left to the library: nothing here is over-aligned.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate_or_null(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate_or_null(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept { std::free(p); }
