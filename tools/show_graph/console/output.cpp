#include "console/output.h"

#include <iostream>

#include "console/progress.h"
#include "console/report.h"

void print_result_line(const std::string& line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
  std::cout.flush();
}

int checked_output(int status) {
  if (std::cout.flush()) return status;
  report("écriture impossible sur la sortie standard : les résultats sont perdus");
  return kStatusFailed;
}
