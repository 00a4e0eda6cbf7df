/*
 * Asks the C library whether the descriptors behind standard error and standard output are
 * terminals, on each platform.
 */
#include "terminal.h"

#if defined(_WIN32)
#include <io.h>

#include <cstdio>

bool error_is_terminal() { return _isatty(_fileno(stderr)) != 0; }
bool output_is_terminal() { return _isatty(_fileno(stdout)) != 0; }
#else
#include <unistd.h>

bool error_is_terminal() { return isatty(STDERR_FILENO) != 0; }
bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }
#endif
