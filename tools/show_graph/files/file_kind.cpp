/*
 * Sorts a file by the mode stat() reports, then answers from the kind alone how an output may
 * treat it. The two answers never overlap: a kind written in place has no refusal, and a refused
 * kind is not written in place. Regular files and absent names get neither.
 */
#include "files/file_kind.h"

#include <sys/stat.h>

// The kinds Windows' stat() tells apart: no block devices, links nor sockets.
#if defined(_WIN32) && !defined(S_ISREG)
#define S_ISREG(m) (((m)&_S_IFMT) == _S_IFREG)
#define S_ISDIR(m) (((m)&_S_IFMT) == _S_IFDIR)
#define S_ISCHR(m) (((m)&_S_IFMT) == _S_IFCHR)
#define S_ISFIFO(m) (((m)&_S_IFMT) == _S_IFIFO)
#endif

namespace {
#if defined(_WIN32)
using mode_bits = unsigned short;
#else
using mode_bits = mode_t;
#endif
}  // namespace

// Never gives file_kind::absent: a mode exists only once stat() has found something.
file_kind file_kind_of_mode(unsigned long mode) {
  const auto m = static_cast<mode_bits>(mode);
  if (S_ISREG(m)) return file_kind::regular;
  if (S_ISDIR(m)) return file_kind::directory;
  if (S_ISCHR(m)) return file_kind::character_device;
  if (S_ISFIFO(m)) return file_kind::fifo;
#if !defined(_WIN32)
  if (S_ISSOCK(m)) return file_kind::socket;
  if (S_ISBLK(m)) return file_kind::block_device;
#endif
  return file_kind::other;
}

bool written_in_place(file_kind kind) {
  return kind == file_kind::character_device || kind == file_kind::fifo || kind == file_kind::socket;
}

const char* non_regular_refusal(file_kind kind) {
  switch (kind) {
    case file_kind::directory: return "c'est un dossier";
    case file_kind::block_device: return "c'est un périphérique en mode bloc (un disque, une partition)";
    case file_kind::other: return "ce n'est pas un fichier ordinaire";
    // Listed instead of left to a default, so that a compiler warning of unhandled enumerators
    // points here when file_kind grows.
    case file_kind::absent:
    case file_kind::regular:
    case file_kind::character_device:
    case file_kind::fifo:
    case file_kind::socket: break;
  }
  return "";
}
