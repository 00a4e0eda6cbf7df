// show_graph [OPTIONS] FILE [START]: reads a graph description file and
// prints all the module shows of it: the vertex count, both matrices and the
// best path cost from START (0 by default) to every vertex. On request it
// also prints the best paths themselves (--chemins), checks the file and
// prints nothing else (--verifier), and draws the graph with its best paths
// (--dot, --svg, --png).
//
// As the module's caller it checks what the module leaves to its callers: the
// arguments, a file that cannot be read, a start outside the graph, a graph
// too big for memory, output that cannot be written. Each such fault gives
// one line on standard error and exit status 2.
#include <new>
#include <stdexcept>

#include "console/output.h"
#include "console/report.h"
#include "main.h"
#include "plan/command_line.h"
#include "run/run.h"

int main(int argc, char** argv) {
  buffer_standard_output();
  const parsed_command_line parsed = parse_command_line(argc, argv);
  graphe dj;
  int status = 0;
  switch (parsed.outcome) {
    case parse_outcome::usage:
    case parse_outcome::version: write_at_once(parsed.text); break;
    case parse_outcome::fault: status = fail(parsed.text); break;
    case parse_outcome::run: try { status = run_show_graph(parsed.options, dj);
      } catch (const std::bad_alloc&) {
        status = fail("mémoire insuffisante pour ce graphe");
      } catch (const std::length_error&) {
        status = fail("mémoire insuffisante pour ce graphe");
      }
      break;
  }
  liberer(dj);
  return checked_output(status);
}
