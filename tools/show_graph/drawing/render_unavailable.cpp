// The pictures of a build without Graphviz: there are none.
#include "drawing/render.h"

bool can_render() { return false; }

void render(const std::string& /*dot*/, std::vector<picture>& /*pictures*/) {}
