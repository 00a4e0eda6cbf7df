#include "model/wording.h"

#include <string>

std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string counted(uint64_t n, const char* word) { return std::to_string(n) + " " + word + (n > 1 ? "s" : ""); }
