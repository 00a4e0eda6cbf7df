#include "console/output.h"

#include <iostream>

#include "console/progress.h"
#include "console/report.h"

void write_at_once(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout.flush();
}

int checked_output(int status) {
  if (std::cout.flush()) return status;
  report("écriture impossible sur la sortie standard : les résultats sont perdus");
  return kStatusFailed;
}
