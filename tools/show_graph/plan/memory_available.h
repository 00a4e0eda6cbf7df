// The memory a run can have now: what the machine has free, the process's
// own limits and those of its control group. The figures are read from the
// system by current_memory_figures(); the rest are plain functions of the
// texts the system gives, which tests can feed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The figures, in bytes, each unknown where the system gives none.
struct memory_figures {
  std::optional<uint64_t> available;           // the memory the machine can give without swapping
  std::optional<uint64_t> address_space_left;  // the address space the process may still take
  std::optional<uint64_t> data_left;           // the data the process may still take (ulimit -d)
  std::optional<uint64_t> group_left;          // what its control groups still let it take
};

// What the process takes now and has taken at its peak, in bytes, each
// unknown where the system gives none: what a need adds to.
struct memory_use {
  std::optional<uint64_t> address;        // its address space (VmSize)
  std::optional<uint64_t> data;           // its data and stack, which ulimit -d bounds
  std::optional<uint64_t> resident;       // the memory it has written and holds (VmRSS)
  std::optional<uint64_t> address_peak;   // VmPeak
  std::optional<uint64_t> resident_peak;  // VmHWM
};

// The least of the figures known and `most`.
uint64_t usable_of(const memory_figures& figures, uint64_t most);

// What a limit of `limit` bytes leaves to a process that uses `used`: none
// once it is reached.
uint64_t room_under(uint64_t limit, uint64_t used);

// meminfo_available()
//
// The bytes of the "MemAvailable:" line of `meminfo`, a text as
// /proc/meminfo gives it ("MemAvailable:   24096232 kB"); nothing without it.
std::optional<uint64_t> meminfo_available(const std::string& meminfo);

// statm_pages()
//
// Field `field` (0: the address space, 5: the data and the stack) of
// `statm`, a text as /proc/self/statm gives it, in pages; nothing if it has
// no such field.
std::optional<uint64_t> statm_pages(const std::string& statm, std::size_t field);

// status_bytes()
//
// The bytes of the line of `status`, a text as /proc/self/status gives it,
// that begins with `key` ("VmPeak:", "VmHWM:"), in kibibytes there;
// nothing without it.
std::optional<uint64_t> status_bytes(const std::string& status, const std::string& key);

// The files that tell the memory room of one control group.
struct group_files {
  std::string limit;  // memory.max (version 2) or memory.limit_in_bytes (version 1)
  std::string usage;  // memory.current or memory.usage_in_bytes
  std::string stat;   // memory.stat, whose inactive file pages are reclaimed before memory runs out
  bool version1 = false;
};

// memory_group_files()
//
// The files of the groups whose memory limits apply to this process, its
// own group first and each enclosing one after it, from `cgroup`, a text as
// /proc/self/cgroup gives it ("0::/user.slice/x.scope", "4:memory:/docker/1f"),
// and `mountinfo`, as /proc/self/mountinfo gives it, which says where each
// hierarchy is mounted (a cgroup2 mount for version 2, a cgroup mount with
// the memory controller for version 1). A group outside the mounted part of
// its hierarchy is left out.
std::vector<group_files> memory_group_files(const std::string& cgroup, const std::string& mountinfo);

// limit_value()
//
// The bytes that the text of a limit file gives; nothing for "max" (no
// limit) or a text that is not a number.
std::optional<uint64_t> limit_value(const std::string& text);

// stat_value()
//
// The number after the word `key` at the start of a line of `stat`, a text
// as memory.stat gives it ("inactive_file 8192"); nothing without it.
std::optional<uint64_t> stat_value(const std::string& stat, const std::string& key);

// group_room()
//
// The least room that the groups of `files` leave, each its limit less its
// usage, less the inactive file pages of its memory.stat that the system
// would reclaim first; `read` gives the text of a file, nothing if it cannot
// be read. Nothing if no group has a limit.
std::optional<uint64_t> group_room(const std::vector<group_files>& files,
                                   const std::function<std::optional<std::string>(const std::string&)>& read);

// The figures of this process now: on Linux from /proc/meminfo,
// getrlimit() against /proc/self/statm and the control groups; on other
// POSIX systems the physical memory and the limits as they are; on Windows
// GlobalMemoryStatusEx()'s free physical memory and free address space.
memory_figures current_memory_figures();

// What this process takes now: on Linux from /proc/self/statm and
// /proc/self/status; unknown elsewhere.
memory_use current_memory_use();
