#include "page_svg.h"

#include <cctype>
#include <cstddef>

namespace {

// Drops ` name="..."` from the start tag that `tag` holds.
void drop_attribute(std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return;
  const std::size_t end = tag.find('"', at + name.size() + 3);
  if (end != std::string::npos) tag.erase(at, end + 1 - at);
}

}  // namespace

std::string page_svg(const std::string& svg, const std::vector<vertex_state>& states) {
  const std::size_t begin = svg.find("<svg");
  if (begin == std::string::npos) return "";
  const std::size_t tag_end = svg.find('>', begin);
  if (tag_end == std::string::npos) return "";
  std::string tag = svg.substr(begin, tag_end - begin);
  drop_attribute(tag, "xmlns");
  drop_attribute(tag, "xmlns:xlink");

  std::string out = tag;
  const std::string node = "<g id=\"s";
  std::size_t from = tag_end;
  for (std::size_t at = svg.find(node, from); at != std::string::npos; at = svg.find(node, from)) {
    std::size_t digits = at + node.size();
    std::size_t number = 0;
    const std::size_t first = digits;
    while (digits < svg.size() && std::isdigit(static_cast<unsigned char>(svg[digits])) != 0) {
      // Past the vertices of `states` the number matters no more.
      if (number <= states.size()) number = number * 10 + static_cast<std::size_t>(svg[digits] - '0');
      ++digits;
    }
    const std::string rest = "\" class=\"node\"";
    if (digits == first || svg.compare(digits, rest.size(), rest) != 0) {
      out.append(svg, from, digits - from);
      from = digits;
      continue;
    }
    const std::size_t after = digits + rest.size();
    out.append(svg, from, after - from);
    out += " data-sommet=\"" + svg.substr(first, digits - first) + "\"";
    if (number < states.size()) out += std::string(" data-etat=\"") + state_name(states[number]) + "\"";
    from = after;
  }
  out.append(svg, from, std::string::npos);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out + "\n";
}
