#include "description_reader.h"

#include "description_walk.h"
#include "record_steps.h"

namespace graphe_internal {

void read_description(graphe& dj, token_source& src, std::streamoff size) {
  const record_lengths old = lengths_of(dj);
  record_steps steps{dj, src, size, false, {}, 0, 0};
  try {
    walk_description(src, steps);
  } catch (...) {
    restore(dj, old);
    throw;
  }
}

}  // namespace graphe_internal
