// The graphs of the page, floor and hard-graph benchmarks, shared by ours and
// Boost.Graph's: the same arcs for both, made once per run.
#pragma once

#include <cstdint>
#include <vector>

#include "benchmarks.h"
#include "hard_graphs.h"
#include "page_modes.h"
#include "records.h"

// A 1000 x 1000 grid of roads (Big), 100 x 100 (Small), values 1 to 1000.
inline constexpr graph_size kGridSmall{"Small", 100 * 100, 4 * 99 * 100};
inline constexpr graph_size kGridBig{"Big", 1000 * 1000, 4 * 999 * 1000};

// The chain of 20,000 negative arcs feeding a gate and 361 hubs of 2,000
// arcs each among 100,000 vertices (Big), a tenth of each (Small).
inline constexpr graph_size kChainSmall{"Small", 1 + 2'000 + 1 + 36 + 10'000, 2'000 + 1'999 + 1 + 36 + 36 * 200};
inline constexpr graph_size kChainBig{"Big", 1 + 20'000 + 1 + 361 + 100'000, 20'000 + 19'999 + 1 + 361 + 361 * 2'000};

// The same chain with every chain vertex feeding the gate.
inline constexpr graph_size kFeedSmall{"Small", 1 + 2'000 + 1 + 36 + 10'000, 2'000 + 2 * 1'999 + 1 + 36 + 36 * 200};
inline constexpr graph_size kFeedBig{"Big", 1 + 20'000 + 1 + 361 + 100'000,
                                     20'000 + 2 * 19'999 + 1 + 361 + 361 * 2'000};

// A chain of 30,000 arcs of -1 against the vertex order, each of its
// vertices feeding a gate of 30,000 leaves (Big), a tenth of each (Small).
inline constexpr graph_size kLeavesSmall{"Small", 3'000 + 2 + 3'000, 3'000 + 3'001 + 3'000};
inline constexpr graph_size kLeavesBig{"Big", 30'000 + 2 + 30'000, 30'000 + 30'001 + 30'000};

// A chain of 200,000 arcs of -2 numbered at random, feeding 600 hubs of 600
// sinks through a gate, with the trap that lowers its head once everything
// else is settled in the order of the costs (Big); 20,000 arcs, 60 hubs of
// 60 sinks (Small).
inline constexpr graph_size kTrapSmall{"Small", 1 + 20'001 + 1 + 60 + 60 * 60 + 1, 3 + 2 * 20'000 + 60 * 61};
inline constexpr graph_size kTrapBig{"Big", 1 + 200'001 + 1 + 600 + 600 * 600 + 1, 3 + 2 * 200'000 + 600 * 601};

// The grids with each value w turned into w + p(u) - p(v), p of 0 to
// kPotentialSpread.
const arc_list& cached_grid(const graph_size& size);
const arc_list& cached_negative_grid(const graph_size& size);
const arc_list& cached_chain_and_hubs(const graph_size& size);
const arc_list& cached_chain_feeding_gate(const graph_size& size);
const arc_list& cached_chain_gate_leaves(const graph_size& size);
// With `positive`, every value turned into its absolute value.
const arc_list& cached_chain_hubs_trap(const graph_size& size, bool positive);

// djikstra() from vertex 0 on `arcs` between `n` vertices, its lines
// discarded, each call with the pages given; counts the page faults a call
// and checks one line per vertex a call. Memory is reused after it.
void djikstra_with(benchmark::State& state, int32_t n, const std::vector<arc>& arcs, pages p);
