/*
 * Finds the arcs that run back along an earlier one and merges the warnings about them into a
 * check's findings. walk_bytes() cuts the bytes into words and end_word() moves the arc_walk on by
 * one word, filling its arcs. After end_walk() these can go to road_given_twice_findings(), whose
 * result add_findings() merges by place. What must outlast a chunk is held in the arc_walk, so a
 * word may span two.
 */
#include "files/roads_given_twice.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace {

// The bytes of a word kept: enough for the marker words and for a number
// as lireNombre() reads it, whose value saturates long before.
constexpr std::size_t kKeptWordBytes = 64;

// Tab to CR are bytes 9 to 13, so the subtraction gives 0 to 4; a lower byte wraps round (8 gives
// 255) and fails.
bool is_space(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

void end_word(arc_walk& w) {
  // A word_line of 0 means that no word is open, so a run of spaces changes nothing.
  if (w.word_line == 0) return;
  const std::string_view word = w.word;
  switch (w.at) {
    case arc_walk::step::label: w.at = arc_walk::step::vertex_count; break;
    case arc_walk::step::vertex_count:
      if (word == "nb_arc") w.at = arc_walk::step::arc_count;
      break;
    case arc_walk::step::arc_count:
      if (word == "graphe") w.at = arc_walk::step::arcs;
      break;
    case arc_walk::step::arcs: {
      const int32_t number = lireNombre(word).valeur;
      if (w.phase == 0) {
        // "FIN" ends the arcs only where an arc would begin.
        if (word == "FIN") {
          w.at = arc_walk::step::ended;
          break;
        }
        w.arc = placed_arc{number, 0, 0, w.word_line, w.word_column};
      } else if (w.phase == 1) {
        w.arc.value = number;
      } else {
        w.arc.to = number;
        // Past the cap the words are still walked, so that the phase stays right and "FIN" is
        // still met.
        if (w.arcs.size() < nbArcsCompares) w.arcs.push_back(w.arc);
      }
      w.phase = (w.phase + 1) % 3;
      break;
    }
    case arc_walk::step::ended: break;
  }
  w.word.clear();
  w.word_line = 0;
}

std::string road(int32_t from, int32_t to) { return "de " + std::to_string(from) + " à " + std::to_string(to); }

}  // namespace

void walk_bytes(arc_walk& w, std::string_view bytes) {
  for (const char c : bytes) {
    if (w.at == arc_walk::step::ended) return;
    const uint64_t here = w.offset++;
    if (is_space(c)) {
      end_word(w);
      // LF, CR LF and a lone CR end one line each.
      if (c == '\r' || (c == '\n' && !w.after_cr)) {
        ++w.line;
      }
      if (c == '\r' || c == '\n') w.line_start = here + 1;
      w.after_cr = c == '\r';
      continue;
    }
    w.after_cr = false;
    if (w.word_line == 0) {
      w.word_line = w.line;
      w.word_column = static_cast<int64_t>(here - w.line_start) + 1;
    }
    if (w.word.size() < kKeptWordBytes) w.word.push_back(c);
  }
}

void end_walk(arc_walk& w) { end_word(w); }

std::vector<constat> road_given_twice_findings(const std::vector<placed_arc>& arcs) {
  std::vector<constat> found;
  // The arcs not paired yet, by their two ends, in file order.
  std::map<std::pair<int32_t, int32_t>, std::deque<std::size_t>> waiting;
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    const placed_arc& a = arcs[k];
    if (a.from == a.to) continue;
    // A pair uses up its earlier arc and the later one is not queued: of 1-2, 2-1, 1-2, the second
    // is reported and the third waits for another 2-1.
    const auto back = waiting.find({a.to, a.from});
    if (back == waiting.end() || back->second.empty()) {
      waiting[{a.from, a.to}].push_back(k);
      continue;
    }
    const placed_arc& first = arcs[back->second.front()];
    back->second.pop_front();
    constat c;
    c.ligne = a.line;
    c.colonne = a.column;
    c.genre = genreConstat::arcsParalleles;
    if (a.value == first.value) {
      c.message = "route " + road(a.from, a.to) + " déjà donnée " + road(first.from, first.to) +
                  " : --non-oriente la fait aller dans les deux sens, elle compte deux fois";
    } else {
      c.message = "route " + road(a.from, a.to) + " (valeur " + std::to_string(a.value) + ") déjà donnée " +
                  road(first.from, first.to) + " (valeur " + std::to_string(first.value) +
                  ") : --non-oriente fait aller chacune dans les deux sens, les meilleurs chemins prennent la "
                  "moins chère";
    }
    c.notes.push_back(remarque{first.line, first.column, "la route " + road(first.from, first.to)});
    found.push_back(std::move(c));
  }
  return found;
}

void add_findings(verification& v, const std::vector<constat>& found) {
  const auto kind = static_cast<std::size_t>(genreConstat::arcsParalleles);
  const std::size_t listed = std::min(found.size(), nbConstatsParGenre);
  v.nbAvertissements += found.size();
  v.nbOmis[kind] += found.size() - listed;
  // A finding whose line is 0 is never after another, so new ones do not pass it; at equal places
  // the old one goes first.
  const auto after = [](const constat& a, const constat& b) {
    return a.ligne > 0 && (a.ligne > b.ligne || (a.ligne == b.ligne && a.colonne > b.colonne));
  };
  std::vector<constat> merged;
  merged.reserve(v.constats.size() + listed);
  std::size_t next = 0;
  for (constat& c : v.constats) {
    while (next < listed && after(c, found[next])) merged.push_back(found[next++]);
    merged.push_back(std::move(c));
  }
  while (next < listed) merged.push_back(found[next++]);
  v.constats = std::move(merged);
}
