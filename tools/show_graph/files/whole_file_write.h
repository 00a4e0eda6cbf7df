// Writing an output file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// write_whole_file_by()
//
// Writes to the file named `file` the bytes that `write` writes to the
// stream it is given (returning false, errno set, when a write fails), whole
// or not at all: they go to a new temporary file in the same folder, made
// for this write alone, flushed to the disk and renamed over `file` once
// complete, so that `file` holds what it held until then. On a failure, and
// on SIGINT or SIGTERM during the write, the temporary file is removed (the
// signal then ends the run as it would have); SIGXFSZ, a write past the
// process's file size limit (ulimit -f), fails the write instead of ending
// the run, "fichier trop grand pour la limite de ce processus". A file
// replaced keeps its permissions; a new one gets rw-rw-rw- less the umask. A
// name that is a symbolic link, dangling or not, replaces or makes the file
// it leads to (final_name()). A character device, a FIFO or a socket
// (/dev/null, /dev/full, a terminal, a pipe) holds nothing to keep and cannot
// be renamed over: it is written in place; any other file that is not a
// regular one is refused, a folder, a block device (non_regular_refusal()).
// Returns an empty text if all was written; otherwise why not, as
// file_error_reason() says it.
std::string write_whole_file_by(const std::string& file, const std::function<bool(std::FILE*)>& write);

// temporary_name()
//
// The name of a temporary file for `file`, beside it: its folder, then a
// dot, its name, a dot, `unique` and ".tmp" ("dessins/.g.svg.1a2b-0.tmp"),
// the name cut short, between two UTF-8 characters, where the temporary's
// own name would be longer than `room` bytes, so that it fits wherever the
// name of `file` fits.
std::string temporary_name(const std::string& file, const std::string& unique, std::size_t room);

// write_whole_file()
//
// Writes `bytes` to the file named `file`, whole or not at all, as
// write_whole_file_by() writes: the file holds what it
// held until the new bytes are all written, and then these. Returns an empty
// text if all was written; otherwise why not, as file_error_reason() says it.
std::string write_whole_file(const std::string& file, const std::string& bytes);
