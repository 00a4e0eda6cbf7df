#include "files/town_table.h"

#include <functional>
#include <utility>

namespace {

// The slot of `slots` where the town of hash `hash` named `name` is, or
// the empty slot where it would go.
std::size_t slot_of(const town_table& towns, std::string_view name, uint32_t hash) {
  const std::size_t mask = towns.slots.size() - 1;
  std::size_t at = hash & mask;
  while (true) {
    const town_slot& slot = towns.slots[at];
    if (slot.town < 0) return at;
    if (slot.hash == hash && towns.names[static_cast<std::size_t>(slot.town)] == name) return at;
    at = (at + 1) & mask;
  }
}

// Doubles the slots of `towns`, placing every town again from its hash.
void grow(town_table& towns) {
  std::vector<town_slot> slots(towns.slots.empty() ? 1024 : towns.slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const town_slot& slot : towns.slots) {
    if (slot.town < 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots[at].town >= 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  towns.slots = std::move(slots);
}

}  // namespace

uint32_t town_hash(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>{}(name)); }

int32_t number_of_town(town_table& towns, std::string_view name, uint32_t hash) {
  // At most half full, so that a search meets an empty slot soon.
  if (towns.slots.size() < 2 * (towns.names.size() + 1)) grow(towns);
  const std::size_t at = slot_of(towns, name, hash);
  if (towns.slots[at].town >= 0) return towns.slots[at].town;
  if (towns.names.size() >= kMaxTowns) return -1;
  const auto number = static_cast<int32_t>(towns.names.size());
  towns.names.emplace_back(name);
  towns.slots[at] = town_slot{number, hash};
  return number;
}

int32_t number_of_town(town_table& towns, std::string_view name) {
  return number_of_town(towns, name, town_hash(name));
}
