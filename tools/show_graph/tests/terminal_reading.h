// What a child started on a pseudo-terminal writes there, read to its end.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

// Reads `master`, the terminal's side that forkpty() gave, until the child
// `child` has closed the terminal (the read then fails with EIO), closes it,
// and waits for the child; returns the bytes read and sets `status` to the
// child's status as waitpid() gives it.
inline std::string read_terminal(int master, pid_t child, int& status) {
  std::string shown;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got > 0) {
      shown.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(master);
  status = 0;
  waitpid(child, &status, 0);
  return shown;
}
