// The data of the page that --html writes: everything its script shows,
// pass by pass, as one JSON document whose schema page/page_data.md gives.
#pragma once

#include <string>

#include "model/run_model.h"
#include "page/page_rows.h"

// The version of the schema that page_data() writes, its "version".
inline constexpr int kPageDataVersion = 3;

// page_data()
//
// The page's data of the run `m` with its passes, whose rows as the page
// shows them are `rows`: its vertices, its arcs, its passes and the
// vertices each changes, the costs' table of the last pass, what is said of
// negative values where `negative` (some arc considered has one), the
// templates of its sentences, and with `exercise` what each pass asks, as
// page/page_data.md describes them. JSON text, UTF-8, not yet made safe
// inside a <script> element (json_in_script()). Time and size: O(n + m),
// the table's cells, the list's blocks and the questions' offers.
std::string page_data(const run_model& m, const passes_rows& rows, bool exercise, bool negative);
