// The words show_graph's messages and outputs share.
#pragma once

#include <cstdint>
#include <string>

// `text` between double quotes, as messages name a file or an argument.
std::string quoted(const std::string& text);

// `n` and `word`, plural from 2 on as French has it: "0 arc", "1 arc", "2 arcs".
std::string counted(uint64_t n, const char* word);
