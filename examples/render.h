// Pictures of a DOT drawing, made by Graphviz's library where the build has
// it.
#pragma once

#include <string>

// True if this build can make pictures (it was built with Graphviz).
bool can_render();

// Lays out the drawing `dot` (DOT text) with Graphviz's dot layout and writes
// it to the file `file` in `format` ("svg" or "png"). Returns false if the
// build cannot render, or the file cannot be written; Graphviz's own messages
// are silenced, the caller says what failed.
bool render(const std::string& dot, const char* format, const std::string& file);
