// Pictures of a DOT drawing, made by Graphviz's library where the build has
// it.
#pragma once

#include <string>
#include <vector>

// True if this build can make pictures (it was built with Graphviz).
bool can_render();

// The longest side of a PNG picture, in pixels: a large graph drawn at the
// usual 96 pixels an inch gives a picture of tens of thousands of pixels a
// side, hundreds of megabytes, that image viewers refuse to open.
inline constexpr int kMaxPngSide = 4000;

// The fewest pixels a vertex takes in a PNG, on its shorter side, for it to
// show: its outline, a pixel on each side, around one pixel of its inside.
inline constexpr double kMinVertexPixels = 3;

// A picture to make: its format ("svg" or "png"), its file, whether it was
// drawn, its bytes once drawn, and otherwise why not.
struct picture {
  const char* format;
  std::string file;
  bool drawn = false;
  std::string bytes{};
  std::string why_not = "Graphviz n'a pas pu faire le dessin";
};

// Lays out the drawing `dot` (DOT text) once with the layout its "layout"
// attribute names, Graphviz's dot where it names none, and
// draws each of `pictures` in its format into its `bytes`, setting `drawn`
// for each one made; the caller writes the files, so that a file that
// cannot be written is said like any other. A PNG is scaled down to at most
// kMaxPngSide pixels a side; an SVG is drawn at its natural size. A picture
// that would hold nothing is not drawn, `why_not` saying why: an empty
// result, and a PNG so scaled down that a vertex, or the picture itself,
// would be under kMinVertexPixels on a side (a long name, a long chain),
// refused with what draws it instead. A build that cannot render makes
// none. Graphviz's own messages are silenced: the caller says what failed.
// Once per process: Graphviz 2.43 reads memory that a context freed when a
// second one lays out text.
void render(const std::string& dot, std::vector<picture>& pictures);
