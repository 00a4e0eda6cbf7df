// The formats of the graph files show_graph reads: the description file of
// the module, a table of roads (CSV) and the DIMACS challenge's .gr.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class graph_format { description, csv, dimacs };

// The formats by their names after --format, and the endings of the file
// names that are taken for them; the usage and the refusal of another name
// list them all. A file whose name has none of these endings is a
// description file.
struct graph_format_name {
  graph_format format;
  const char* name;
  const char* endings[2];  // in lower case, null where there are fewer
};
inline constexpr graph_format_name kGraphFormats[] = {
    {graph_format::description, "description", {nullptr, nullptr}},
    {graph_format::csv, "csv", {".csv", ".tsv"}},
    {graph_format::dimacs, "dimacs", {".gr", nullptr}},
};

// The format named `name` after --format, if one is.
std::optional<graph_format> format_named(std::string_view name);

// The format of the file named `file` by the ending of its name, in any
// case ("routes.CSV" is a table of roads); the description format for any
// other name.
graph_format format_of_name(const std::string& file);

// places_beside()
//
// The coordinates file that goes with the DIMACS graph `file`: the same
// name with ".co" for its ".gr" ending, in the case of each letter, or with
// ".co" added where it has none ("usa.gr" gives "usa.co", "USA.GR"
// "USA.CO").
std::string places_beside(const std::string& file);
