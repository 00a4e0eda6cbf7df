#include "html_page.h"

std::string html_page(const std::string& file, const graphe& /*dj*/, const verification& /*v*/,
                      const etapesDijkstra& /*passes*/, const page_drawing& drawing) {
  return "<!DOCTYPE html>\n<html lang=\"fr\">\n<meta charset=\"utf-8\">\n<title>" + file + "</title>\n" + drawing.svg +
         "</html>\n";
}
