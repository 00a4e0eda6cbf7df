// Pictures of a DOT drawing, made by Graphviz's library where the build has
// it.
#pragma once

#include <string>
#include <vector>

// True if this build can make pictures (it was built with Graphviz).
bool can_render();

// A picture to make: its format ("svg" or "png"), its file, and whether it
// was written.
struct picture {
  const char* format;
  std::string file;
  bool written = false;
};

// Lays out the drawing `dot` (DOT text) once with Graphviz's dot layout and
// writes each of `pictures` to its file in its format, setting `written`
// for each one made. A build that cannot render makes none. Graphviz's own
// messages are silenced: the caller says what failed. Once per process:
// Graphviz 2.43 reads memory that a context freed when a second one lays
// out text.
void render(const std::string& dot, std::vector<picture>& pictures);
