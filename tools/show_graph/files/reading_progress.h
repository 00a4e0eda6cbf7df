// Reading a description file while the progress line shows how far it is.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "console/progress.h"
#include "files/format_findings.h"
#include "files/held_echo.h"
#include "main.h"

// Given the bytes of a file as its reader first reaches them, each once and
// in order, whatever the reader reads again.
using byte_watcher = std::function<void(std::string_view)>;

// read_showing_progress()
//
// Reads the file named `file`, standard input for "-", into `dj` as
// lectureVerifiee() does, the same record, echo and findings, and shows on
// `p` how many of its bytes are read, out of its size where it can seek. A
// file that cannot be read (open_for_reading()) is opened once: the result
// is then not `ouvert`, `dj` is unchanged and `why` says why.
verification read_showing_progress(graphe& dj, const std::string& file, progress& p, std::string& why);

// read_showing_progress() that keeps in `source` the stream it read, still
// open, and where it began, and gives `watch`, where set, the bytes read.
verification read_showing_progress(graphe& dj, const std::string& file, progress& p, std::string& why,
                                   read_source& source, const byte_watcher& watch = {});

// check_showing_progress()
//
// Checks the file named `file`, standard input for "-", as verifier() does,
// keeping no arc, and shows on `p` how far it is, as read_showing_progress(),
// giving `watch`, where set, the bytes read.
verification check_showing_progress(const std::string& file, progress& p, std::string& why,
                                    const byte_watcher& watch = {});

// read_format_showing_progress()
//
// Reads the file named `file`, standard input for "-", with `read`, which
// reads a file of another format than the description file, and shows on
// `p` how far it is, as read_showing_progress(). Nothing where the file
// cannot be read (open_for_reading()): `why` then says why.
std::optional<format_reading> read_format_showing_progress(const std::string& file, progress& p, std::string& why,
                                                           const std::function<format_reading(std::istream&)>& read);
