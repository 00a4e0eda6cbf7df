// A check of a description file as one text, so that two checks can be
// compared with one expectation that shows every difference.
#pragma once

#include <string>

#include "main.h"

// Every field of `v`, then a line per finding and per note: its place,
// kind, severity and message.
std::string check_text(const verification& v);
