/*
 * Turns DOT text into a picture file through a Graphviz context made and freed within the call.
 */
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cstdio>

#include "render.h"

bool can_render() { return true; }

bool render(const std::string& dot, const char* format, const std::string& file) {
  agseterr(AGMAX);
  GVC_t* const gvc = gvContext();
  Agraph_t* const g = agmemread(dot.c_str());
  bool written = false;
  if (g != nullptr && gvLayout(gvc, g, "dot") == 0) {
    if (std::FILE* const out = std::fopen(file.c_str(), "wb")) {
      written = gvRender(gvc, g, format, out) == 0;
      written = std::ferror(out) == 0 && written;
      // fclose() stands left of && so that it runs even after a failed render; its last flush can
      // fail too.
      written = std::fclose(out) == 0 && written;
    }
    gvFreeLayout(gvc, g);
  }
  if (g != nullptr) agclose(g);
  gvFreeContext(gvc);
  return written;
}
