// The pictures of a build without Graphviz: there are none.
#include "render.h"

bool can_render() { return false; }

bool render(const std::string& /*dot*/, const char* /*format*/, const std::string& /*file*/) { return false; }
