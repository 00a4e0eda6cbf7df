// A vertex inside a French sentence: the elisions, the articles joined to
// "de" and "à", and a number named as a vertex.
#include "model/vertex_phrases.h"

#include <gtest/gtest.h>

#include <string>

#include "main.h"
#include "model/run_model.h"
#include "records.h"

namespace {

struct PhraseCase {
  const char* name;
  french_link link;
  const char* said;
};

// The expected texts put the vertex's number after its name. A leading article merges with the
// link ("Le Havre" gives "du Havre", "au Havre") but stays whole after "que", and the elision also
// covers an accented "É" and the "H" of "Hyères". "Lens" and "Lesquin" start like "Les" without
// holding the article. An empty name, a number or a lone letter is introduced by "sommet".
TEST(VertexPhrases, JoinTheWordBeforeAVertexAsFrenchWritesIt) {
  const PhraseCase kCases[] = {
      {"Marseille", french_link::de, "de Marseille (1)"},
      {"Aix-en-Provence", french_link::de, "d'Aix-en-Provence (1)"},
      {"Orange", french_link::de, "d'Orange (1)"},
      {"Étretat", french_link::de, "d'Étretat (1)"},
      {"Hyères", french_link::de, "d'Hyères (1)"},
      {"Le Havre", french_link::de, "du Havre (1)"},
      {"Les Baux-de-Provence", french_link::de, "des Baux-de-Provence (1)"},
      {"Le Havre", french_link::a, "au Havre (1)"},
      {"Les Baux-de-Provence", french_link::a, "aux Baux-de-Provence (1)"},
      {"Arles", french_link::a, "à Arles (1)"},
      {"Arles", french_link::que, "qu'Arles (1)"},
      {"Le Pontet", french_link::que, "que Le Pontet (1)"},
      {"Lens", french_link::de, "de Lens (1)"},
      {"Lesquin", french_link::de, "de Lesquin (1)"},
      {"", french_link::de, "du sommet 1"},
      {"", french_link::a, "au sommet 1"},
      {"", french_link::que, "que le sommet 1"},
      {"1", french_link::de, "du sommet 1"},
      {"B", french_link::de, "du sommet B"},
  };
  const graphe dj = make_graph(2, {{0, 1, 1}});
  run_model m = make_run_model(dj, 0, {});
  // One model serves all the cases, since only its names change between turns.
  for (const PhraseCase& c : kCases) {
    // A name such as "Arles" comes under several links, so the trace adds the expected text.
    SCOPED_TRACE(std::string(c.name) + " " + c.said);
    m.names.names = {"Départ", c.name};
    EXPECT_EQ(vertex_phrase(m, int32_t{1}, c.link), c.said);
  }
}

}  // namespace
