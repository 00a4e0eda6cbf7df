#include "page/page_svg.h"

#include <cctype>
#include <cstring>

namespace {

// Drops ` name="..."` from the start tag that `tag` holds.
void drop_attribute(std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return;
  const std::size_t end = tag.find('"', at + name.size() + 3);
  if (end != std::string::npos) tag.erase(at, end + 1 - at);
}

// The number written at `from` in `svg`, ending at `end`; past `limit` it
// matters no more and is given as `limit` + 1.
std::size_t number_at(const std::string& svg, std::size_t from, std::size_t& end, std::size_t limit) {
  std::size_t number = 0;
  for (end = from; end < svg.size() && std::isdigit(static_cast<unsigned char>(svg[end])) != 0; ++end) {
    if (number <= limit) number = number * 10 + static_cast<std::size_t>(svg[end] - '0');
  }
  return number > limit ? limit + 1 : number;
}

// The arc states of the edge standing for `arcs`: a fall shows before the
// tree, since the arc of a fall is also the tree's new one.
const char* edge_state(const std::vector<std::size_t>& arcs, const std::vector<const char*>& states) {
  const char* state = nullptr;
  for (const std::size_t k : arcs) {
    if (k >= states.size() || states[k] == nullptr) continue;
    if (std::strcmp(states[k], "baisse") == 0) return states[k];
    state = states[k];
  }
  return state;
}

// Copies the vertex's group from `from` to its end into `out`, the text of
// the last line of its label, its cost (under the number, or under the name
// and the number), replaced by `cost`; returns where it ends.
std::size_t copy_node(const std::string& svg, std::size_t from, const std::string& cost, std::string& out) {
  const std::size_t end = svg.find("</g>", from);
  std::size_t text = std::string::npos;
  for (std::size_t at = svg.find("<text", from); at < end; at = svg.find("<text", at + 1)) text = at;
  if (text == svg.find("<text", from)) text = std::string::npos;
  const std::size_t open = text < end ? svg.find('>', text) : std::string::npos;
  const std::size_t close = open < end ? svg.find("</text>", open) : std::string::npos;
  if (close == std::string::npos || close > end) return from;
  out.append(svg, from, open + 1 - from);
  out += cost;
  return close;
}

}  // namespace

std::string page_svg(const std::string& svg, const svg_marks& marks) {
  const std::size_t begin = svg.find("<svg");
  if (begin == std::string::npos) return "";
  const std::size_t tag_end = svg.find('>', begin);
  if (tag_end == std::string::npos) return "";
  std::string tag = svg.substr(begin, tag_end - begin);
  drop_attribute(tag, "xmlns");
  drop_attribute(tag, "xmlns:xlink");

  std::string out = tag;
  const std::string group = "<g id=\"";
  std::size_t from = tag_end;
  for (std::size_t at = svg.find(group, from); at != std::string::npos; at = svg.find(group, from)) {
    const std::size_t kind = at + group.size();
    const bool node = kind < svg.size() && svg[kind] == 's';
    const bool edge = kind < svg.size() && svg[kind] == 'a';
    const std::size_t limit = node ? marks.states.size() : marks.edges.size();
    std::size_t digits = kind + 1;
    const std::size_t number = node || edge ? number_at(svg, kind + 1, digits, limit) : 0;
    const std::string rest = node ? "\" class=\"node\"" : "\" class=\"edge\"";
    if ((!node && !edge) || digits == kind + 1 || svg.compare(digits, rest.size(), rest) != 0) {
      out.append(svg, from, kind - from);
      from = kind;
      continue;
    }
    const std::size_t after = digits + rest.size();
    out.append(svg, from, after - from);
    from = after;
    if (node) {
      out += " data-sommet=\"" + svg.substr(kind + 1, digits - kind - 1) + "\"";
      if (number < marks.states.size()) out += std::string(" data-etat=\"") + state_name(marks.states[number]) + "\"";
      if (number < marks.costs.size()) from = copy_node(svg, from, marks.costs[number], out);
    } else if (number < marks.edges.size() && !marks.edges[number].empty()) {
      std::string arcs;
      for (const std::size_t k : marks.edges[number]) arcs += (arcs.empty() ? "" : " ") + std::to_string(k);
      out += " data-arcs=\"" + arcs + "\"";
      if (const char* state = edge_state(marks.edges[number], marks.arc_states))
        out += std::string(" data-etat=\"") + state + "\"";
    }
  }
  out.append(svg, from, std::string::npos);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out + "\n";
}
