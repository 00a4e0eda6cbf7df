// The workshop's functions as the page's script calls them, through
// emscripten's embind: strings in and out as JavaScript strings (UTF-8 in
// the module), a page as an object {html, refusal}.
#include <emscripten/bind.h>

#include "entry/workshop.h"

EMSCRIPTEN_BINDINGS(atelier) {
  emscripten::value_object<workshop_page>("Page")
      .field("html", &workshop_page::html)
      .field("refusal", &workshop_page::refusal);
  emscripten::function("findings", &workshop_findings);
  emscripten::function("moduleLines", &workshop_module_lines);
  emscripten::function("drawing", &workshop_drawing);
  emscripten::function("page", &workshop_html);
  emscripten::function("graph", &workshop_graph);
  emscripten::function("description", &workshop_description);
  emscripten::function("classroom", &workshop_classroom);
}
