# show_graph's passes (--etapes) and exact costs (--bellman-ford) end to end,
# byte for byte, on the sample, a graph whose negative value Dijkstra's method
# misses, a graph with a cycle of negative total, a table wider than 80
# columns (whole in a file) and a graph of more than 30 vertices. Included by CMakeLists.txt
# after end_to_end.cmake, whose add_show_graph_test(), `data` and `examples`
# it uses.
add_show_graph_rows(ShowGraph.PrintsThePassesOf
  "TheSampleAsATable --etapes exemple.txt"
  COMMON DIRECTORY ${examples} STDOUT ${data}/sample_steps.out ARGS)
add_show_graph_test(ShowGraph.PrintsThePassesOfTheSampleAsAList DIRECTORY ${examples}
  STDOUT ${data}/sample_steps_list.out ARGS --etapes=liste exemple.txt)
add_show_graph_test(ShowGraph.PrintsThePassesOfANegativeGraphAsATable DIRECTORY ${data}
  STDOUT ${data}/negatif_steps.out STDERR ${data}/negatif.err ARGS --etapes negatif.txt)
add_show_graph_test(ShowGraph.PrintsThePassesOfANegativeGraphAsAList DIRECTORY ${data}
  STDOUT ${data}/negatif_steps_list.out STDERR ${data}/negatif.err ARGS --etapes=liste negatif.txt)
add_show_graph_test(ShowGraph.WritesThePassesOfTheSampleAsCsv DIRECTORY ${examples}
  STDOUT ${data}/sample_steps.csv ARGS --etapes=csv exemple.txt)
add_show_graph_test(ShowGraph.WritesThePassesOfANegativeGraphAsCsv DIRECTORY ${data}
  STDOUT ${data}/negatif_steps.csv STDERR ${data}/negatif.err ARGS --etapes=csv negatif.txt)
add_show_graph_test(ShowGraph.WritesThePassesOfTheSampleAsMarkdown DIRECTORY ${examples}
  STDOUT ${data}/sample_steps.md ARGS --etapes=markdown exemple.txt)
add_show_graph_test(ShowGraph.WritesThePassesOfTheSampleAsLatex DIRECTORY ${examples}
  STDOUT ${data}/sample_steps.tex ARGS --etapes=latex exemple.txt)
add_show_graph_test(ShowGraph.ShowsACostOfMinusOneInTheTable DIRECTORY ${data}
  STDOUT ${data}/minus_one_cost_steps.out STDERR ${data}/minus_one_cost.err ARGS --etapes minus_one_cost.txt)
add_show_graph_test(ShowGraph.ShowsACostOfMinusOneInTheList DIRECTORY ${data}
  STDOUT ${data}/minus_one_cost_steps_list.out STDERR ${data}/minus_one_cost.err
  ARGS --etapes=liste minus_one_cost.txt)

# The LaTeX form compiles, where pdflatex is there (tools/install-dependencies
# ci installs it).
find_program(GRAPHE_PDFLATEX pdflatex DOC "pdflatex, which compiles the LaTeX form of the passes in a test")
foreach(input exemple.txt:${examples}/exemple.txt negatif.txt:${data}/negatif.txt
              minus_one_cost.txt:${data}/minus_one_cost.txt)
  string(REPLACE ":" ";" parts ${input})
  list(GET parts 0 name)
  list(GET parts 1 path)
  string(REPLACE ".txt" "" stem ${name})
  set(test_name ShowGraph.CompilesTheLatexFormOf_${stem})
  add_test(NAME ${test_name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${show_graph} -DINPUT=${path}
    -DPDFLATEX=${GRAPHE_PDFLATEX} -DFOLDER=${CMAKE_CURRENT_BINARY_DIR}/latex_${stem}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/compile_latex.cmake)
  if(NOT GRAPHE_PDFLATEX OR CMAKE_CROSSCOMPILING)
    set_tests_properties(${test_name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

add_show_graph_test(ShowGraph.KeepsAWideTableWholeInAFile DIRECTORY ${data}
  STDOUT ${data}/wide_table_steps.out ARGS --etapes wide_table.txt)
add_show_graph_test(ShowGraph.ListsThePassesAboveThirtyVertices DIRECTORY ${data}
  STDOUT ${data}/chain31_steps.out ARGS --etapes chain31.txt)

add_show_graph_test(ShowGraph.SaysWhichCostDijkstraMissed DIRECTORY ${data}
  STDOUT ${data}/negatif.out STDERR ${data}/negatif.err ARGS negatif.txt)
# A graph whose exact costs take more than the default run gives them: the
# comparison is left out, and said; --bellman-ford computes them all the same.
add_show_graph_test(ShowGraph.LeavesOutAComparisonPastItsBudget DIRECTORY ${data}
  STDOUT ${data}/comparaison_trop_longue.out STDERR ${data}/comparaison_trop_longue.err
  ARGS comparaison_trop_longue.txt 59)
add_show_graph_test(ShowGraph.PrintsTheExactCostsPastTheComparisonsBudget DIRECTORY ${data}
  STDOUT ${data}/comparaison_trop_longue_exacts.out STDERR ${data}/comparaison_trop_longue_exacts.err
  ARGS --bellman-ford comparaison_trop_longue.txt 59)
add_show_graph_test(ShowGraph.PrintsTheExactCostsAndPaths DIRECTORY ${data}
  STDOUT ${data}/negatif_exact_paths.out STDERR ${data}/negatif_exact.err ARGS --bellman-ford --chemins negatif.txt)
add_show_graph_test(ShowGraph.NamesANegativeCycle DIRECTORY ${data}
  STDOUT ${data}/boucle_exact.out STDERR ${data}/negatif_exact_boucle.err ARGS --bellman-ford boucle.txt)
add_show_graph_test(ShowGraph.PrintsTheSampleAlikeWithTheExactCosts DIRECTORY ${examples}
  STDOUT ${data}/sample_from_0.out ARGS --bellman-ford exemple.txt)

add_show_graph_test(ShowGraph.RefusesAnotherFormOfThePasses STDERR ${data}/steps_form.err STATUS 2
  ARGS --etapes=grille ${sample})
add_show_graph_rows(ShowGraph.RefusesTheCheckWith
  "ThePasses --etapes exemple.txt"
  "TheExactCosts --bellman-ford exemple.txt"
  COMMON DIRECTORY ${examples} STDERR ${data}/check_alone.err STATUS 2 ARGS --verifier)
