// The steps that turn the tokens of a description file into a record.
#pragma once

#include <ios>

#include "main.h"
#include "tokens.h"

namespace graphe_internal {

// Reads the tokens of `src` into `dj` and prints the vertex count echo, as
// lecture() describes. `size` is the input's size in bytes, or -1 if unknown;
// it bounds the room reserved for the declared arcs. An exception on the way
// (an allocation that fails) leaves the counts and the arcs of `dj` as they
// were, and passes through.
void read_description(graphe& dj, token_source& src, std::streamoff size);

}  // namespace graphe_internal
