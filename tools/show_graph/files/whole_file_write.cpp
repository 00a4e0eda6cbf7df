#include "files/whole_file_write.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>

#include "files/file_error.h"
#include "files/file_kind.h"
#include "files/final_name.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The temporary file being written, which SIGINT and SIGTERM remove; null
// between writes. An atomic pointer without a lock, which a signal handler
// may read.
std::atomic<const char*> pending{nullptr};

// Set when SIGXFSZ came during a write: the file passed the size limit of
// the process (ulimit -f).
std::atomic<bool> size_limit_met{false};

const char* const kSizeLimitReason = "fichier trop grand pour la limite de ce processus";

#if defined(_WIN32)
using file_stat = struct _stat64;
int stat_of(const char* name, file_stat& st) { return _stat64(name, &st); }
int remove_name(const char* name) { return _unlink(name); }
int open_new(const char* name) {
  return _open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
int process_id() { return _getpid(); }
#else
using file_stat = struct stat;
int stat_of(const char* name, file_stat& st) { return stat(name, &st); }
int remove_name(const char* name) { return unlink(name); }
// rw-rw-rw-, which the umask restricts as for any new file.
int open_new(const char* name) { return open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
int process_id() { return static_cast<int>(getpid()); }
#endif

}  // namespace

// Removes the pending temporary file, then ends the process by the signal
// as it would have ended without this handler. Calls only functions that a
// signal handler may call.
extern "C" {
static void remove_pending_and_end(int sig) {
  const char* const name = pending.load();
  if (name != nullptr) remove_name(name);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

#if !defined(_WIN32)
// Notes that the write passed the file size limit; the write then fails
// with EFBIG, and the temporary file is removed as on any failed write,
// where the signal would have ended the process and left it behind.
static void note_size_limit(int /*sig*/) { size_limit_met.store(true); }
#endif
}

namespace {

// SIGINT and SIGTERM remove the pending file while an object of this type
// lives, where they would have ended the process, and SIGXFSZ lets the write
// fail instead of ending it: a signal ignored stays so.
class signals_caught {
 public:
  signals_caught() {
    size_limit_met.store(false);
    for (std::size_t i = 0; i < kCount; ++i)
      caught_[i] = catch_signal(kSignals[i].sig, kSignals[i].handler, before_[i]);
  }
  ~signals_caught() {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (caught_[i]) release_signal(kSignals[i].sig, before_[i]);
    }
  }
  signals_caught(const signals_caught&) = delete;
  signals_caught& operator=(const signals_caught&) = delete;

 private:
  using handler_function = void (*)(int);
  struct caught_signal {
    int sig;
    handler_function handler;
  };
#if defined(_WIN32)
  static constexpr std::size_t kCount = 2;
  static constexpr caught_signal kSignals[kCount] = {{SIGINT, remove_pending_and_end},
                                                     {SIGTERM, remove_pending_and_end}};
  using disposition = handler_function;
  static bool catch_signal(int sig, handler_function handler, disposition& before) {
    before = std::signal(sig, handler);
    if (before == SIG_DFL) return true;
    std::signal(sig, before);
    return false;
  }
  static void release_signal(int sig, disposition before) { std::signal(sig, before); }
#else
  static constexpr std::size_t kCount = 3;
  static constexpr caught_signal kSignals[kCount] = {
      {SIGINT, remove_pending_and_end}, {SIGTERM, remove_pending_and_end}, {SIGXFSZ, note_size_limit}};
  using disposition = struct sigaction;
  // Asked first and changed only if default, so that a signal ignored is
  // never caught, not even for a moment.
  static bool catch_signal(int sig, handler_function handler, disposition& before) {
    if (sigaction(sig, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) return false;
    struct sigaction caught = {};
    caught.sa_handler = handler;
    sigemptyset(&caught.sa_mask);
    return sigaction(sig, &caught, nullptr) == 0;
  }
  static void release_signal(int sig, const disposition& before) { sigaction(sig, &before, nullptr); }
#endif
  disposition before_[kCount] = {};
  bool caught_[kCount] = {};
};

// The error errno holds, read right after the call that failed.
std::error_code last_error() { return {errno, std::generic_category()}; }

// Whether the process has a limit on the size of the files it writes.
bool size_limited() {
#if defined(_WIN32)
  return false;
#else
  rlimit limit = {};
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
#endif
}

// Why a write failed. A file too large for the process's own limit says so,
// whether SIGXFSZ was caught or ignored before the run: EFBIG alone would
// blame the file system.
std::string reason_of(std::error_code error) {
  if (error == std::errc::file_too_large && (size_limit_met.load() || size_limited())) return kSizeLimitReason;
  return file_error_reason(error, file_use::writing);
}

// Writes `write`'s bytes to `out`, an open stream, then closes it; false
// with `error` set if a write, the flush or the close failed.
bool fill_and_close(std::FILE* out, const std::function<bool(std::FILE*)>& write, bool to_disk,
                    std::error_code& error) {
  errno = 0;
  // A full disk shows at the latest when the buffer is flushed.
  bool written = write(out) && std::fflush(out) == 0;
#if defined(_WIN32)
  if (written && to_disk) written = _commit(_fileno(out)) == 0;
#else
  if (written && to_disk) written = fsync(fileno(out)) == 0;
#endif
  error = last_error();
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = last_error();
  }
  return written;
}

// A character device, a FIFO, a socket: what it is written to is passed on
// as it comes.
std::string write_in_place(const std::string& file, const std::function<bool(std::FILE*)>& write) {
  errno = 0;
  std::FILE* const out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return file_error_reason_for(file, last_error(), file_use::writing);
  std::error_code error;
  return fill_and_close(out, write, false, error) ? "" : reason_of(error);
}

// Gives the new file `fd` the mode and owner of the file `before` that it
// replaces, as far as this process may.
void keep_mode(int fd, const file_stat& before) {
#if defined(_WIN32)
  (void)fd;
  (void)before;
#else
  (void)fchmod(fd, before.st_mode & 07777);
  if (before.st_uid != geteuid() || before.st_gid != getegid()) (void)fchown(fd, before.st_uid, before.st_gid);
#endif
}

// Replaces `target` by `temporary`, in one step.
bool rename_over(const std::string& temporary, const std::string& target, std::error_code& error) {
#if defined(_WIN32)
  if (MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
  return false;
#else
  if (std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  error = last_error();
  return false;
#endif
}

// Makes the rename itself last: the folder that holds it is flushed too.
void flush_folder_of(const std::string& target) {
#if !defined(_WIN32)
  const std::string::size_type slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int fd = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
#else
  (void)target;
#endif
}

// The length of the folder part of `file`, up to its last separator.
std::size_t folder_length(const std::string& file) {
#if defined(_WIN32)
  const std::string::size_type slash = file.find_last_of("/\\:");
#else
  const std::string::size_type slash = file.rfind('/');
#endif
  return slash == std::string::npos ? 0 : slash + 1;
}

// The longest name of a file beside `file` that the system takes: its file
// system's limit of a name, and no more than the limit of a whole path
// leaves after the folder part of `file`.
std::size_t name_room(const std::string& file) {
  std::size_t room = 255;
#if !defined(_WIN32)
  const std::size_t folder = folder_length(file);
  const std::string where = folder == 0 ? "." : file.substr(0, folder);
  const long name_max = pathconf(where.c_str(), _PC_NAME_MAX);
  if (name_max > 0) room = static_cast<std::size_t>(name_max);
  const long path_max = pathconf(where.c_str(), _PC_PATH_MAX);
  // The limit counts the NUL that ends the path.
  if (path_max > 0 && static_cast<std::size_t>(path_max) > folder + 1) {
    room = std::min(room, static_cast<std::size_t>(path_max) - folder - 1);
  }
#else
  (void)file;
#endif
  return room;
}

// Creates a temporary file beside `target`, its name in `temporary` and
// registered as pending; -1 and `error` set if it cannot.
int create_temporary(const std::string& target, std::string& temporary, std::error_code& error) {
  static unsigned next = 0;
  const std::size_t room = name_room(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    pending.store(nullptr);
    temporary = temporary_name(target, std::to_string(process_id()) + "-" + std::to_string(next++), room);
    // Registered before it is made, so that no signal can leave it behind.
    pending.store(temporary.c_str());
    errno = 0;
    const int fd = open_new(temporary.c_str());
    if (fd >= 0) return fd;
    error = last_error();
    if (error != std::errc::file_exists) break;
  }
  pending.store(nullptr);
  return -1;
}

// Writes beside `target`, then renames; `before`, if it exists, is what
// `target` is now.
std::string write_beside(const std::string& target, const file_stat* before,
                         const std::function<bool(std::FILE*)>& write) {
  const signals_caught caught;
  std::string temporary;
  std::error_code error;
  const int fd = create_temporary(target, temporary, error);
  if (fd < 0) return reason_of(error);
  if (before != nullptr) keep_mode(fd, *before);
#if defined(_WIN32)
  std::FILE* const out = _fdopen(fd, "wb");
#else
  std::FILE* const out = fdopen(fd, "wb");
#endif
  bool done = false;
  if (out == nullptr) {
    error = last_error();
#if defined(_WIN32)
    _close(fd);
#else
    close(fd);
#endif
  } else {
    done = fill_and_close(out, write, true, error) && rename_over(temporary, target, error);
  }
  if (!done) remove_name(temporary.c_str());
  pending.store(nullptr);
  if (!done) return reason_of(error);
  flush_folder_of(target);
  return "";
}

}  // namespace

std::string temporary_name(const std::string& file, const std::string& unique, std::size_t room) {
  const std::size_t folder = folder_length(file);
  const std::string name = file.substr(folder);
  const std::size_t added = 1 + 1 + unique.size() + 4;
  std::size_t kept = name.size();
  if (kept + added > room) {
    kept = room > added ? room - added : 0;
    // Cut between two characters, not inside one's UTF-8 bytes.
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  }
  return file.substr(0, folder) + "." + name.substr(0, kept) + "." + unique + ".tmp";
}

std::string write_whole_file_by(const std::string& file, const std::function<bool(std::FILE*)>& write) {
  if (std::string fault = name_fault(file); !fault.empty()) return fault;
  const std::string target = final_name(file);
  file_stat st = {};
  errno = 0;
  if (stat_of(target.c_str(), st) != 0) {
    const std::error_code error = last_error();
    // A name that leads nowhere yet: its folder says whether it can be made.
    if (error == std::errc::no_such_file_or_directory) return write_beside(target, nullptr, write);
    return file_error_reason_for(file, error, file_use::writing);
  }
  const file_kind kind = file_kind_of_mode(st.st_mode);
  if (written_in_place(kind)) return write_in_place(target, write);
  if (kind != file_kind::regular) return non_regular_refusal(kind);
    // A file this process could not write stays as it is, though its folder
    // would let it be renamed over.
#if defined(_WIN32)
  const bool writable = _access(target.c_str(), 2) == 0;
#else
  const bool writable = access(target.c_str(), W_OK) == 0;
#endif
  if (!writable) return reason_of(last_error());
  return write_beside(target, &st, write);
}

std::string write_whole_file(const std::string& file, const std::string& bytes) {
  return write_whole_file_by(
      file, [&](std::FILE* out) { return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size(); });
}
