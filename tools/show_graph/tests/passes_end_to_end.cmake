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

# The LaTeX form compiles as its first comment says, where pdflatex and
# lualatex are there (tools/install-dependencies ci installs them, and the
# font that holds the Greek, Cyrillic and CJK names): a row holds the test's
# name, the graph, its names file or "-" for none, and what the comment must
# ask for. Every character beyond ASCII that the form leaves to pdflatex is
# compiled, with T1 or without.
find_program(GRAPHE_PDFLATEX pdflatex DOC "pdflatex, which compiles the LaTeX form of the passes in a test")
find_program(GRAPHE_LUALATEX lualatex DOC "lualatex, which compiles the LaTeX form of names beyond T1 in a test")
set(latex_font "WenQuanYi Micro Hei")
set(latex_rows
  exemple ${examples}/exemple.txt - plain
  negatif ${data}/negatif.txt - plain
  minus_one_cost ${data}/minus_one_cost.txt - plain
  egalite ${data}/egalite.txt - plain
  EveryCharacterWithoutT1 ${examples}/exemple.txt ${data}/latex_plain_noms.txt plain
  EveryCharacterOfT1 ${examples}/exemple.txt ${data}/latex_t1_noms.txt t1
  LigaturesAndQuotes ${examples}/exemple.txt ${data}/ligatures_noms.txt plain
  NamesBeyondT1 ${examples}/exemple.txt ${data}/largeurs_noms.txt unicode)
while(latex_rows)
  list(POP_FRONT latex_rows stem path names need)
  if(names STREQUAL "-")
    set(names "")
  endif()
  set(test_name ShowGraph.CompilesTheLatexFormOf_${stem})
  add_test(NAME ${test_name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${show_graph} -DINPUT=${path} -DNAMES=${names}
    -DNEED=${need} -DPDFLATEX=${GRAPHE_PDFLATEX} -DLUALATEX=${GRAPHE_LUALATEX} "-DFONT=${latex_font}"
    -DFOLDER=${CMAKE_CURRENT_BINARY_DIR}/latex_${stem} -P ${CMAKE_CURRENT_SOURCE_DIR}/compile_latex.cmake)
  if(NOT GRAPHE_PDFLATEX OR (need STREQUAL "unicode" AND NOT GRAPHE_LUALATEX) OR CMAKE_CROSSCOMPILING)
    set_tests_properties(${test_name} PROPERTIES DISABLED TRUE)
  endif()
endwhile()

# Names of every width, in each form that lines its columns up: a combining
# accent takes no column, a CJK character two, as a terminal shows them
# (where the build measures them so, by libunistring). Pairs that TeX's
# fonts would make ligatures of stay apart in the LaTeX form.
get_target_property(show_graph_widths show_graph SHOW_GRAPH_WIDTHS)
foreach(row IN ITEMS "Table;--etapes;largeurs_steps.out" "Markdown;--etapes=markdown;largeurs_steps.md"
                     "Latex;--etapes=latex;largeurs_steps.tex")
  list(GET row 0 form)
  list(GET row 1 option)
  list(GET row 2 expected)
  add_show_graph_test(ShowGraph.AlignsNamesOfEveryWidthIn${form} DIRECTORY ${examples} STDOUT ${data}/${expected}
    ARGS ${option} --noms ${data}/largeurs_noms.txt exemple.txt)
  if(NOT show_graph_widths)
    set_tests_properties(ShowGraph.AlignsNamesOfEveryWidthIn${form} PROPERTIES DISABLED TRUE)
  endif()
endforeach()
add_show_graph_test(ShowGraph.KeepsLigaturesApartInTheLatexForm DIRECTORY ${examples}
  STDOUT ${data}/ligatures_steps.tex ARGS --etapes=latex --noms ${data}/ligatures_noms.txt exemple.txt)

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
# A form that comes alone on standard output has no cost lines for the paths
# to follow, and the passes are Dijkstra's, not the exact costs': each such
# pair is refused rather than one of its options dropped.
foreach(form IN ITEMS CSV Markdown LaTeX)
  string(TOLOWER ${form} name)
  add_show_graph_test(ShowGraph.RefusesThePathsWithThePassesAs${form} DIRECTORY ${examples}
    STDERR ${data}/paths_with_${name}.err STATUS 2 ARGS --etapes=${name} --chemins exemple.txt)
endforeach()
# With --bellman-ford the passes are Bellman-Ford's rounds, in every form:
# on a graph whose negative value Dijkstra's method misses, on one whose arcs
# bring a vertex to a cost of -1, on one with a cycle of negative total.
add_show_graph_rows(ShowGraph.PrintsTheRoundsOfBellmanFord
  "AsATable --etapes negatif.txt"
  COMMON DIRECTORY ${data} STDOUT ${data}/negatif_rounds.out STDERR ${data}/negatif_exact.err ARGS --bellman-ford)
foreach(row IN ITEMS "AsAList;--etapes=liste;negatif_rounds_list.out" "AsCsv;--etapes=csv;negatif_rounds.csv"
                     "AsMarkdown;--etapes=markdown;negatif_rounds.md" "AsLatex;--etapes=latex;negatif_rounds.tex")
  list(GET row 0 form)
  list(GET row 1 option)
  list(GET row 2 expected)
  add_show_graph_test(ShowGraph.PrintsTheRoundsOfBellmanFord${form} DIRECTORY ${data} STDOUT ${data}/${expected}
    STDERR ${data}/negatif_exact.err ARGS --bellman-ford ${option} negatif.txt)
endforeach()
add_show_graph_test(ShowGraph.PrintsTheRoundsOfBellmanFordToACostOfMinusOne DIRECTORY ${data}
  STDOUT ${data}/minus_one_cost_rounds.out STDERR ${data}/minus_one_cost_exact.err
  ARGS --bellman-ford --etapes minus_one_cost.txt)
add_show_graph_test(ShowGraph.PrintsTheRoundsOfBellmanFordToANegativeCycle DIRECTORY ${data}
  STDOUT ${data}/boucle_rounds.out STDERR ${data}/negatif_exact_boucle.err ARGS --bellman-ford --etapes boucle.txt)
add_show_graph_test(ShowGraph.PrintsTheRoundsOfBellmanFordWithNames DIRECTORY ${data}
  STDOUT ${data}/negatif_named_rounds.out STDERR ${data}/negatif_exact.err
  ARGS --bellman-ford --chemins --etapes --noms negatif_noms.txt negatif.txt)
add_show_graph_rows(ShowGraph.RefusesTheCheckWith
  "ThePasses --etapes exemple.txt"
  "TheExactCosts --bellman-ford exemple.txt"
  COMMON DIRECTORY ${examples} STDERR ${data}/check_alone.err STATUS 2 ARGS --verifier)
