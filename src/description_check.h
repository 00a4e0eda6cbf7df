// Judging the tokens of a description file.
#pragma once

#include "main.h"
#include "tokens.h"

namespace graphe_internal {

// Reads the tokens of `src`, whose line ends `lines` counts from the first
// byte on (src.lines pointing at it), and returns what verifier() describes
// for a file that opens.
verification check_description(token_source& src, line_count& lines);

}  // namespace graphe_internal
