#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cstdio>

#include "render.h"

bool can_render() { return true; }

void render(const std::string& dot, std::vector<picture>& pictures) {
  agseterr(AGMAX);
  GVC_t* const gvc = gvContext();
  Agraph_t* const g = agmemread(dot.c_str());
  if (g != nullptr && gvLayout(gvc, g, "dot") == 0) {
    for (picture& p : pictures) {
      std::FILE* const out = std::fopen(p.file.c_str(), "wb");
      if (out == nullptr) continue;
      p.written = gvRender(gvc, g, p.format, out) == 0;
      p.written = std::ferror(out) == 0 && p.written;
      p.written = std::fclose(out) == 0 && p.written;
    }
    gvFreeLayout(gvc, g);
  }
  if (g != nullptr) agclose(g);
  gvFreeContext(gvc);
}
