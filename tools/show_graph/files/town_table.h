// The towns of a road table by their names, each numbered by its first
// appearance from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A slot of the table: a town's number, -1 for an empty slot, and the low
// bits of its name's hash, which spare reading the names of the other towns
// a search meets.
struct town_slot {
  int32_t town = -1;
  uint32_t hash = 0;
};

// The names, in the order of their numbers, and an open-addressing table of
// their numbers by name: a name is held once, in `names`, and the table adds
// two to four slots of 8 bytes a town.
struct town_table {
  std::vector<std::string> names;
  std::vector<town_slot> slots;  // a power of two long
};

// The largest number of towns: a record's vertex count is a 32-bit integer.
inline constexpr std::size_t kMaxTowns = 2147483647;

// The hash of the name `name` in the table.
uint32_t town_hash(std::string_view name);

// Asks for the memory of the slot where a search for the hash `hash`
// begins, so that a search made soon after finds it at hand. Forced inline:
// GCC drops the calls of a function whose only work is to fetch ahead.
[[gnu::always_inline]] inline void fetch_town_slot(const town_table& towns, uint32_t hash) {
  if (!towns.slots.empty()) __builtin_prefetch(&towns.slots[hash & (towns.slots.size() - 1)]);
}

// Asks for the memory of the name of the town that the slot of the hash
// `hash` holds, if it holds one of that hash, which the slot's own memory
// then gives at hand. Forced inline as fetch_town_slot().
[[gnu::always_inline]] inline void fetch_town_name(const town_table& towns, uint32_t hash) {
  if (towns.slots.empty()) return;
  const town_slot& slot = towns.slots[hash & (towns.slots.size() - 1)];
  if (slot.town >= 0 && slot.hash == hash) __builtin_prefetch(&towns.names[static_cast<std::size_t>(slot.town)]);
}

// number_of_town()
//
// The number of the town named `name`, of hash town_hash(`name`), in
// `towns`, which takes it with the next number if it has not met it yet;
// -1, the name not taken, when `towns` already holds kMaxTowns. Time: O(1)
// on average, and O(n) when the table doubles.
int32_t number_of_town(town_table& towns, std::string_view name, uint32_t hash);
int32_t number_of_town(town_table& towns, std::string_view name);
