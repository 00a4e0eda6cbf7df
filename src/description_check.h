// Judging the tokens of a description file.
#pragma once

#include "main.h"
#include "tokens.h"

namespace graphe_internal {

// Reads the tokens of `src`, whose `lines` must count its line ends from the
// first byte on, and returns what verifier() describes for a file that opens.
verification check_description(token_source& src);

}  // namespace graphe_internal
