/*
 * Writes a table of passes as CSV records, heading first, with each field going through
 * csv_field(). passes_csv() builds each row while it steps through the run, whereas grid_csv()
 * reads a grid already filled.
 */
#include "text/passes_csv.h"

#include "text/passes_grid.h"

std::string csv_field(const std::string& text) {
  // A field with none of these four characters stays bare; otherwise a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::vector<std::string> passes_csv(const run_model& m) {
  std::vector<std::string> lines;
  pass_view view = first_pass(m);
  if (!m.stepped || m.passes.empty() || view.vertices.empty()) return lines;
  const auto record = [&lines](const auto& fields, const auto& text_of) {
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) line += (c > 0 ? "," : "") + csv_field(text_of(fields[c]));
    // The record end is added after the quoting, so it never counts as part of a field.
    lines.push_back(line + kCsvRecordEnd);
  };
  record(grid_heading(m), [](const std::string& text) { return text; });
  // The view already stands on the first pass, so its row is written before next_pass() moves it.
  do {
    record(grid_row(m, view), [](const grid_cell& cell) { return cell.text; });
  } while (next_pass(m, view));
  return lines;
}

std::vector<std::string> grid_csv(const passes_grid& grid) {
  std::vector<std::string> lines;
  if (grid.rows.empty()) return lines;
  const auto record = [&lines](const auto& fields, const auto& text_of) {
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) line += (c > 0 ? "," : "") + csv_field(text_of(fields[c]));
    lines.push_back(line + kCsvRecordEnd);
  };
  record(grid.heading, [](const std::string& text) { return text; });
  for (const auto& row : grid.rows) record(row, [](const grid_cell& cell) { return cell.text; });
  return lines;
}
