#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>

#include "drawing/render.h"

namespace {

// Graphviz lays out in points, 72 an inch, and leaves a margin of 4 points
// around the drawing (its "pad").
constexpr double kPointsPerInch = 72;
constexpr double kPadPoints = 4;
// What a PNG is drawn at when it is small enough: Graphviz's own default.
constexpr double kPngDpi = 96;

// The resolution at which the laid out graph `g` fits kMaxPngSide pixels on
// its longer side, and at most kPngDpi. One pixel is kept aside for the
// rounding of the picture's size.
double png_dpi(Agraph_t* g) {
  const boxf bb = GD_bb(g);
  const double side = std::max(bb.UR.x - bb.LL.x, bb.UR.y - bb.LL.y) + 2 * kPadPoints + 2;
  return std::min(kPngDpi, (kMaxPngSide - 1) * kPointsPerInch / side);
}

// Draws `g` into `p`. Graphviz ends the process when a write to a file
// fails, so it draws into memory.
void draw_picture(GVC_t* gvc, Agraph_t* g, picture& p) {
  char* data = nullptr;
  unsigned int length = 0;
  p.drawn = gvRenderData(gvc, g, p.format, &data, &length) == 0 && data != nullptr;
  if (p.drawn) p.bytes.assign(data, length);
  gvFreeRenderData(data);
}

}  // namespace

bool can_render() { return true; }

void render(const std::string& dot, std::vector<picture>& pictures) {
  agseterr(AGMAX);
  GVC_t* const gvc = gvContext();
  Agraph_t* const g = agmemread(dot.c_str());
  // The layout the drawing names, as Graphviz's own programs take it.
  const char* layout = g != nullptr ? agget(g, const_cast<char*>("layout")) : nullptr;
  if (layout == nullptr || *layout == '\0') layout = "dot";
  if (g != nullptr && gvLayout(gvc, g, layout) == 0) {
    for (picture& p : pictures) {
      // The resolution is the layout's, read when rendering: set for the PNG
      // alone, so that the SVG keeps its size in points.
      const double dpi = GD_drawing(g)->dpi;
      if (std::string(p.format) == "png") GD_drawing(g)->dpi = png_dpi(g);
      draw_picture(gvc, g, p);
      GD_drawing(g)->dpi = dpi;
    }
    gvFreeLayout(gvc, g);
  }
  if (g != nullptr) agclose(g);
  gvFreeContext(gvc);
}
