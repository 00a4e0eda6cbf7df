#include "text/passes_list.h"

#include "model/pass_ties.h"
#include "text/passes_grid.h"

namespace {

// The vertex `v` as the list names it: "aucun" for none.
std::string label(const run_model& m, int32_t v) { return v < 0 ? chosen_text(v) : vertex_label(m, v); }

// Appends to `text` the lines of the pass after the view of `at`, and notes
// in `at` what the legend says of its falls.
void append_pass(const run_model& m, list_place& at, std::string& text) {
  const etape& e = m.passes[at.view.pass];
  text += "étape " + std::to_string(at.view.pass + 1) + " : développe " + label(m, e.developpe) + "\n";
  for (const fall_view& f : falls_after(m, at.view)) {
    const baisse& b = f.fall;
    text += "  " + label(m, b.sommet) + " : " + cost_text(b.avant, f.known) + " -> " + cost_text(b.apres, true) +
            " (par " + label(m, e.developpe) + ")" + (f.settled ? std::string(" ") + kLoweredMark : "") + "\n";
    at.lowered = at.lowered || f.settled;
    at.minus_one = at.minus_one || b.apres == -1 || (f.known && b.avant == -1);
  }
  std::string chosen = label(m, e.choisi);
  if (m.name_ties) {
    pass_view after = at.view;
    next_pass(m, after);
    const pass_ties ties = tied_choices(after);
    std::vector<std::string> others;
    for (const int32_t v : ties.others) others.push_back(label(m, v));
    chosen = with_ties(chosen, others, ties.more);
    at.ties = at.ties || !others.empty();
  }
  text += "  choisi : " + chosen + "\n";
}

// Appends to `text` the end of the list, its legend, and ends `at`.
void append_end(list_place& at, std::string& text) {
  text += "\n";
  for (const std::string& line : list_legend(at.lowered, at.minus_one, at.ties)) text += line + "\n";
  at.ended = true;
}

}  // namespace

list_place list_start(const run_model& m) {
  list_place at;
  at.view = first_pass(m);
  at.ended = m.passes.empty() || at.view.vertices.empty();
  return at;
}

std::string passes_list_part(const run_model& m, list_place& at, std::size_t passes) {
  std::string text;
  if (at.ended) return text;
  if (!at.begun) {
    text += "départ : " + label(m, m.start) + "\n";
    at.begun = true;
  }
  for (std::size_t done = 0; done < passes; ++done) {
    if (at.view.pass >= m.passes.size()) {
      append_end(at, text);
      break;
    }
    append_pass(m, at, text);
    if (!next_pass(m, at.view)) {
      append_end(at, text);
      break;
    }
  }
  return text;
}

std::string passes_list(const run_model& m) {
  std::string text;
  for (list_place at = list_start(m); !at.ended;) text += passes_list_part(m, at, m.passes.size() + 1);
  return text;
}

uint64_t passes_list_lines(const run_model& m) {
  if (list_start(m).ended) return 0;
  uint64_t lines = 1;  // the start
  for (const etape& e : m.passes) lines += 2 + e.baisses.size();
  return lines + 1 + 2;  // the empty line, the legend's first and last
}

std::vector<std::string> passes_list_blocks(const run_model& m) {
  std::vector<std::string> blocks;
  list_place at = list_start(m);
  if (at.ended) return blocks;
  blocks.push_back("départ : " + label(m, m.start) + "\n");
  while (at.view.pass < m.passes.size()) {
    blocks.emplace_back();
    append_pass(m, at, blocks.back());
    if (!next_pass(m, at.view)) break;
  }
  return blocks;
}
