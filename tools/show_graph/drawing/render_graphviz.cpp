#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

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

// The shorter side of the smallest vertex of the laid out graph `g`, in
// inches; infinite for a graph without vertices.
double smallest_vertex_inches(Agraph_t* g) {
  double smallest = std::numeric_limits<double>::infinity();
  for (Agnode_t* n = agfstnode(g); n != nullptr; n = agnxtnode(g, n)) {
    smallest = std::min(smallest, std::min(ND_width(n), ND_height(n)));
  }
  return smallest;
}

// The width and height of the PNG `bytes`, from its header (IHDR, the first
// chunk after the 8 bytes of the signature); 0 and 0 if it has none.
void png_size(const std::string& bytes, uint32_t& width, uint32_t& height) {
  width = height = 0;
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return;
  const auto at = [&bytes](std::size_t i) {
    uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) value = (value << 8) | static_cast<unsigned char>(bytes[i + k]);
    return value;
  };
  width = at(16);
  height = at(20);
}

// Why a PNG is not drawn where its vertices, scaled down to fit it, would
// not show, and what draws the drawing instead.
std::string too_small_in_png() {
  return "le dessin est trop grand pour une image PNG de " + std::to_string(kMaxPngSide) +
         " pixels de côté au plus, où ses sommets feraient moins de " +
         std::to_string(static_cast<int>(kMinVertexPixels)) +
         " pixels : des noms plus courts ou moins de sommets le feraient tenir, --svg le dessine à sa taille";
}

// Draws `g` into `p`. Graphviz ends the process when a write to a file
// fails, so it draws into memory. An empty result, which Graphviz gives for
// a picture of no pixels, is no picture.
void draw_picture(GVC_t* gvc, Agraph_t* g, picture& p) {
  char* data = nullptr;
  unsigned int length = 0;
  p.drawn = gvRenderData(gvc, g, p.format, &data, &length) == 0 && data != nullptr && length > 0;
  if (p.drawn) p.bytes.assign(data, length);
  gvFreeRenderData(data);
}

// Draws `g` into `p` as a PNG at most kMaxPngSide pixels a side, unless its
// vertices would not show in it.
void draw_png(GVC_t* gvc, Agraph_t* g, picture& p) {
  // The resolution is the layout's, read when rendering: set for the PNG
  // alone, so that the SVG keeps its size in points.
  const double dpi = png_dpi(g);
  if (smallest_vertex_inches(g) * dpi < kMinVertexPixels) {
    p.why_not = too_small_in_png();
    return;
  }
  const double layout_dpi = GD_drawing(g)->dpi;
  GD_drawing(g)->dpi = dpi;
  draw_picture(gvc, g, p);
  GD_drawing(g)->dpi = layout_dpi;
  uint32_t width = 0;
  uint32_t height = 0;
  png_size(p.bytes, width, height);
  if (p.drawn && (width < kMinVertexPixels || height < kMinVertexPixels)) {
    p.drawn = false;
    p.bytes.clear();
    p.why_not = too_small_in_png();
  }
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
      if (std::string(p.format) == "png") {
        draw_png(gvc, g, p);
      } else {
        draw_picture(gvc, g, p);
      }
    }
    gvFreeLayout(gvc, g);
  }
  if (g != nullptr) agclose(g);
  gvFreeContext(gvc);
}
