// Writing an output file whole or not at all.
#pragma once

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
// signal then ends the run as it would have). A file replaced keeps its
// permissions; a new one gets rw-rw-rw- less the umask. A name that is a
// symbolic link replaces the file it leads to. A name that is there but is
// not a regular file (a device such as /dev/null or /dev/full, a FIFO) holds
// nothing to keep and cannot be renamed over: it is written in place; a
// folder is refused. Returns an empty text if all was written; otherwise why
// not, as file_error_reason() says it.
std::string write_whole_file_by(const std::string& file, const std::function<bool(std::FILE*)>& write);

// temporary_name()
//
// The name of a temporary file for `file`, beside it: its folder, then a
// dot, its name, a dot, `unique` and ".tmp" ("dessins/.g.svg.1a2b-0.tmp").
std::string temporary_name(const std::string& file, const std::string& unique);

// write_whole_file()
//
// Writes `bytes` to the file named `file`, whole or not at all, as
// write_whole_file_by() writes: the file holds what it
// held until the new bytes are all written, and then these. Returns an empty
// text if all was written; otherwise why not, as file_error_reason() says it.
std::string write_whole_file(const std::string& file, const std::string& bytes);
