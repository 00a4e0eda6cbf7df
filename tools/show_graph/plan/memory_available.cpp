/*
 * Works out how many bytes this process may still take and how many it holds, from the system's
 * own texts on Linux and from a Windows call there. Two functions, current_memory_figures() and
 * current_memory_use(), touch the system: they load texts and hand them to parsers that work on
 * strings alone. For control groups, the group list and the mount list are first joined into file
 * paths, then group_room() reads those files through the reader it is given. An empty optional
 * means unknown throughout and never zero, so a missing figure drops out of a minimum instead of
 * forcing it to nothing.
 */
#include "plan/memory_available.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();

// The whitespace-separated words of `line`.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// `text` split at `separator`.
std::vector<std::string> split(const std::string& text, char separator) {
  // An empty `text` gives one empty part, not an empty list; memory_group_files() relies on this
  // to recognise version 2.
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  for (;;) {
    const std::string::size_type to = text.find(separator, from);
    // At the last part `to` is npos, so the length is huge and substr() cuts it at the end of the
    // text.
    parts.push_back(text.substr(from, to - from));
    if (to == std::string::npos) return parts;
    from = to + 1;
  }
}

// The decimal number `word`, all of it; nothing if it is not one or does
// not fit.
std::optional<uint64_t> number_of(const std::string& word) {
  if (word.empty()) return std::nullopt;
  uint64_t n = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, as unsigned arithmetic would wrap silently. 18446744073709551615
    // passes: its last digit 5 allows a prefix up to 1844674407370955161, which it has. Ending in
    // 6 instead, the prefix may only reach 1844674407370955160, so the number is refused.
    if (n > (kMost - digit) / 10) return std::nullopt;
    n = n * 10 + digit;
  }
  return n;
}

// A path of /proc/self/mountinfo, whose blanks and backslashes are written
// as octal escapes ("\040" for a space).
std::string unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The size test comes first so that the three digits after the backslash exist before they are
    // looked at; a backslash without them is copied as it is.
    const bool octal =
        field[i] == '\\' && field.size() - i > 3 &&
        std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    field.begin() + static_cast<std::ptrdiff_t>(i) + 4, [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      // For "\040" this is 0 * 64 + 4 * 8 + 0 = 32, a space.
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// A mount of a cgroup hierarchy: the part of the hierarchy it shows and where.
struct group_mount {
  std::string root;   // "/" or the group the mount shows
  std::string point;  // "/sys/fs/cgroup/memory"
  bool version1 = false;
};

// The mount of version 2's hierarchy and version 1's memory hierarchy.
std::vector<group_mount> group_mounts(const std::string& mountinfo) {
  std::vector<group_mount> mounts;
  std::istringstream in(mountinfo);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> w = words_of(line);
    // ID PARENT MAJOR:MINOR ROOT POINT OPTIONS [TAGS...] - TYPE SOURCE SUPER_OPTIONS
    const auto dash = std::find(w.begin(), w.end(), "-");
    // The number of tags varies, so the fields after them are found from the lone dash. Five words
    // make w[4] valid, and four from the dash on make dash[3] valid.
    if (w.size() < 5 || dash == w.end() || w.end() - dash < 4) continue;
    const std::string& type = dash[1];
    const std::vector<std::string> options = split(dash[3], ',');
    const bool memory = std::find(options.begin(), options.end(), "memory") != options.end();
    // Version 1 can mount each controller apart, all with type "cgroup"; only the super options
    // tell which one carries memory.
    if (type == "cgroup2" || (type == "cgroup" && memory)) {
      mounts.push_back({unescaped(w[3]), unescaped(w[4]), type == "cgroup"});
    }
  }
  return mounts;
}

// The folder of group `path` under `mount`; empty if the mount does not show it.
std::string folder_of(const std::string& path, const group_mount& mount) {
  // The path "/" adds nothing, so the folder equals the mount point, without a trailing slash that
  // would double the one put before file names.
  if (mount.root == "/") return mount.point + (path == "/" ? "" : path);
  if (path == mount.root) return mount.point;
  // The slash is part of the comparison so that a mount of "/docker/1f" does not claim the group
  // "/docker/1f2".
  if (path.compare(0, mount.root.size() + 1, mount.root + "/") == 0) {
    // With root "/docker" and point "/sys/fs/cgroup/memory", the group "/docker/1f" is at
    // "/sys/fs/cgroup/memory/1f".
    return mount.point + path.substr(mount.root.size());
  }
  return "";
}

#if !defined(_WIN32)
std::optional<std::string> file_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Read until the end rather than by size, since files under /proc report a size of zero.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}
#endif

std::optional<uint64_t> min_of(std::optional<uint64_t> a, std::optional<uint64_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

uint64_t usable_of(const memory_figures& figures, uint64_t most) {
  for (const std::optional<uint64_t>& f :
       {figures.available, figures.address_space_left, figures.data_left, figures.group_left}) {
    // Unknown figures are skipped, so with none known the caller's `most` comes back unchanged.
    if (f) most = std::min(most, *f);
  }
  return most;
}

// The comparison keeps the unsigned subtraction from wrapping to an enormous room when usage is
// past the limit.
uint64_t room_under(uint64_t limit, uint64_t used) { return used < limit ? limit - used : 0; }

std::optional<uint64_t> meminfo_available(const std::string& meminfo) {
  std::istringstream in(meminfo);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> w = words_of(line);
    if (w.size() < 2 || w[0] != "MemAvailable:") continue;
    const std::optional<uint64_t> n = number_of(w[1]);
    if (!n) return std::nullopt;
    // The kernel writes "kB" for kibibytes.
    const uint64_t unit = w.size() > 2 && w[2] == "kB" ? 1024 : 1;
    // A product too large to hold is capped at kMost, whereas status_bytes() answers nothing in
    // that case.
    if (*n > kMost / unit) return kMost;
    return *n * unit;
  }
  return std::nullopt;
}

std::optional<uint64_t> status_bytes(const std::string& status, const std::string& key) {
  std::istringstream in(status);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> w = words_of(line);
    if (w.size() < 2 || w[0] != key) continue;
    const std::optional<uint64_t> n = number_of(w[1]);
    if (!n || *n > kMost / 1024) return std::nullopt;
    return *n * 1024;
  }
  return std::nullopt;
}

std::optional<uint64_t> statm_pages(const std::string& statm, std::size_t field) {
  const std::vector<std::string> w = words_of(statm);
  if (field >= w.size()) return std::nullopt;
  return number_of(w[field]);
}

std::vector<group_files> memory_group_files(const std::string& cgroup, const std::string& mountinfo) {
  const std::vector<group_mount> mounts = group_mounts(mountinfo);
  std::vector<group_files> files;
  std::istringstream in(cgroup);
  std::string line;
  while (std::getline(in, line)) {
    // ID:CONTROLLERS:PATH, the path possibly holding colons of its own.
    const std::string::size_type first = line.find(':');
    // Only the first two colons separate fields, so everything after the second stays in the path.
    const std::string::size_type second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string id = line.substr(0, first);
    const std::vector<std::string> controllers = split(line.substr(first + 1, second - first - 1), ',');
    const std::string path = line.substr(second + 1);
    // "0::/user.slice/x.scope" has id "0" and an empty controller field, which split() turns into
    // one empty string.
    const bool version2 = id == "0" && controllers == std::vector<std::string>{""};
    const bool version1 = std::find(controllers.begin(), controllers.end(), "memory") != controllers.end();
    if ((!version1 && !version2) || path.empty() || path[0] != '/') continue;
    for (const group_mount& mount : mounts) {
      // The line is one version or the other by now, so a false `version1` means version 2 here.
      if (mount.version1 != version1) continue;
      std::string folder = folder_of(path, mount);
      if (folder.empty()) continue;
      // The group, then each one that holds it, up to the mount's own.
      for (;;) {
        // For the folder "/sys/fs/cgroup/user.slice/x.scope" on the mount "/sys/fs/cgroup", the
        // turns list x.scope, then user.slice, then the mount point itself.
        const std::string at = folder + "/";
        if (version1) {
          files.push_back({at + "memory.limit_in_bytes", at + "memory.usage_in_bytes", at + "memory.stat", true});
        } else {
          files.push_back({at + "memory.max", at + "memory.current", at + "memory.stat", false});
        }
        // Tested after the files are added, so the mount's own group is included. The folder
        // starts with the mount point, so comparing lengths is enough.
        if (folder.size() <= mount.point.size()) break;
        folder.erase(folder.rfind('/'));
      }
      // The first mount that shows the group is enough; another would list the same groups again.
      break;
    }
  }
  return files;
}

std::optional<uint64_t> limit_value(const std::string& text) {
  const std::vector<std::string> w = words_of(text);
  if (w.size() != 1) return std::nullopt;
  return number_of(w[0]);
}

std::optional<uint64_t> stat_value(const std::string& stat, const std::string& key) {
  std::istringstream in(stat);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> w = words_of(line);
    // The key must equal the whole word, so "inactive_file" does not pick up the
    // "total_inactive_file" line.
    if (w.size() == 2 && w[0] == key) return number_of(w[1]);
  }
  return std::nullopt;
}

std::optional<uint64_t> group_room(const std::vector<group_files>& files,
                                   const std::function<std::optional<std::string>(const std::string&)>& read) {
  std::optional<uint64_t> least;
  for (const group_files& g : files) {
    const std::optional<std::string> limit_text = read(g.limit);
    const std::optional<uint64_t> limit = limit_text ? limit_value(*limit_text) : std::nullopt;
    if (!limit) continue;
    const std::optional<std::string> usage_text = read(g.usage);
    // A usage that cannot be read counts as zero, which leaves the group its full limit as room.
    uint64_t used = usage_text ? limit_value(*usage_text).value_or(0) : 0;
    if (const std::optional<std::string> stat = read(g.stat)) {
      // Version 1 counts the group's own pages apart from those of the groups it holds.
      const uint64_t inactive = stat_value(*stat, g.version1 ? "total_inactive_file" : "inactive_file").value_or(0);
      // Capped because the two files are read at different moments and the cache figure may exceed
      // the usage. With a limit of 1000, a usage of 900 and 300 inactive, 600 count as used and
      // the room is 400.
      used -= std::min(used, inactive);
    }
    least = min_of(least, room_under(*limit, used));
  }
  return least;
}

memory_figures current_memory_figures() {
  memory_figures f;
#if defined(_WIN32)
  MEMORYSTATUSEX status;
  // The call fails unless the structure's size is set beforehand; on failure both figures stay
  // unknown.
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status)) {
    f.available = status.ullAvailPhys;
    f.address_space_left = status.ullAvailVirtual;
  }
#else
  const long page_size = sysconf(_SC_PAGE_SIZE);
  const uint64_t page = page_size > 0 ? static_cast<uint64_t>(page_size) : 4096;
  if (const std::optional<std::string> meminfo = file_text("/proc/meminfo")) f.available = meminfo_available(*meminfo);
  // Without a MemAvailable line, all the physical memory stands in, an upper bound that ignores
  // what is already in use.
  if (!f.available) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    if (pages > 0) f.available = static_cast<uint64_t>(pages) * page;
  }
  const std::optional<std::string> statm = file_text("/proc/self/statm");
  // What the process takes of a limit: nothing where the system does not say.
  const auto left_under = [&](int resource, std::size_t field) -> std::optional<uint64_t> {
    rlimit limit = {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    // If the usage is unknown it counts as zero, so the limit still applies in full.
    const std::optional<uint64_t> pages = statm ? statm_pages(*statm, field) : std::nullopt;
    return room_under(static_cast<uint64_t>(limit.rlim_cur), pages.value_or(0) * page);
  };
  f.address_space_left = left_under(RLIMIT_AS, 0);
  f.data_left = left_under(RLIMIT_DATA, 5);

  const std::optional<std::string> cgroup = file_text("/proc/self/cgroup");
  const std::optional<std::string> mountinfo = file_text("/proc/self/mountinfo");
  // Both texts are needed: one names the groups, the other says where their files are.
  if (cgroup && mountinfo) f.group_left = group_room(memory_group_files(*cgroup, *mountinfo), file_text);
#endif
  return f;
}

memory_use current_memory_use() {
  memory_use u;
#if !defined(_WIN32)
  const long page_size = sysconf(_SC_PAGE_SIZE);
  const uint64_t page = page_size > 0 ? static_cast<uint64_t>(page_size) : 4096;
  if (const std::optional<std::string> statm = file_text("/proc/self/statm")) {
    const auto used = [&](std::size_t field) -> std::optional<uint64_t> {
      const std::optional<uint64_t> pages = statm_pages(*statm, field);
      // Unlike the limits above, a missing field stays unknown here rather than counting as zero.
      if (!pages) return std::nullopt;
      return *pages * page;
    };
    u.address = used(0);
    u.resident = used(1);
    u.data = used(5);
  }
  if (const std::optional<std::string> status = file_text("/proc/self/status")) {
    // Peaks come from this second file, read on its own, so either set of figures can be known
    // without the other.
    u.address_peak = status_bytes(*status, "VmPeak:");
    u.resident_peak = status_bytes(*status, "VmHWM:");
  }
#endif
  return u;
}
