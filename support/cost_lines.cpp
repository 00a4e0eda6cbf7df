#include "cost_lines.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace {

// Reads a decimal number at the start of `rest` and moves past it.
template <typename Int>
bool take_number(std::string_view& rest, Int& value) {
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc()) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return true;
}

bool take_text(std::string_view& rest, std::string_view text) {
  if (rest.substr(0, text.size()) != text) return false;
  rest.remove_prefix(text.size());
  return true;
}

}  // namespace

std::vector<int64_t> printed_costs(const std::string& text) {
  std::vector<int64_t> costs;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t vertex = 0;
    int64_t cost = 0;
    if (!take_text(rest, " Meilleurs chemin : ") || !take_number(rest, vertex) || vertex != costs.size() ||
        !take_text(rest, " = ") || !take_number(rest, cost) || !take_text(rest, "\n")) {
      return {};
    }
    costs.push_back(cost);
  }
  return costs;
}
