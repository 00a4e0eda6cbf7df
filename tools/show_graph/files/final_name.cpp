#include "files/final_name.h"

#include <string>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The links followed at most, as Linux's own resolution follows (ELOOP).
constexpr int kMostLinks = 40;

}  // namespace

std::string final_name(const std::string& file) {
#if defined(_WIN32)
  return file;
#else
  std::string name = file;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat st = {};
    if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    // A link to a device, a FIFO or a pipe (/dev/stdout leads to
    // /proc/self/fd/1, whose target "pipe:[N]" names no file) is written
    // in place through the link itself: only links to regular files, or to
    // nothing yet, are followed to the name a rename must replace.
    struct stat end = {};
    if (stat(name.c_str(), &end) == 0 && !S_ISREG(end.st_mode)) return name;
    // The size lstat() gives may be 0 (on /proc) or change meanwhile: the
    // buffer grows until the target fits with room to spare.
    std::string target(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 256, '\0');
    for (;;) {
      const ssize_t length = readlink(name.c_str(), &target[0], target.size());
      if (length < 0) return name;
      if (static_cast<std::size_t>(length) < target.size()) {
        target.resize(static_cast<std::size_t>(length));
        break;
      }
      target.resize(target.size() * 2);
    }
    if (target.empty()) return name;
    if (target.front() == '/') {
      name = target;
    } else {
      const std::string::size_type slash = name.rfind('/');
      name.resize(slash == std::string::npos ? 0 : slash + 1);
      name += target;
    }
  }
  return name;
#endif
}
