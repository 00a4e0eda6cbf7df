# show_graph --noms end to end: the names in every output but the module's
# own lines, which stay byte for byte those of a run without names; the
# vertices drawn at their places; a names file's mistakes, each at its place.
# Included by CMakeLists.txt after end_to_end.cmake, whose add_show_graph_test(),
# `data`, `examples`, `made` and `files_script` it uses.
set(cities villes.txt)
set(city_names villes_noms.txt)

# The README's paths, from Washington, DC (vertex 101).
add_show_graph_test(ShowGraph.NamesThePathsOfTheCities DIRECTORY ${examples} STDOUT ${data}/villes_paths.out
  ARGS --chemins --noms ${city_names} ${cities} 101)
# Names in the paths, the passes, the negative-values line and the drawing;
# a vertex without a line keeps its number.
add_show_graph_test(ShowGraph.NamesTheVerticesInThePassesAndTheDrawing DIRECTORY ${data} ${files_script}
  STDOUT ${data}/negatif_named.out STDERR ${data}/negatif_named.err
  DEFINES -DDOT=${made}/negatif_named.dot -DDOT_EXPECTED=${data}/negatif_named.dot
  ARGS --chemins --etapes=liste --noms negatif_noms.txt --dot ${made}/negatif_named.dot negatif.txt)
add_show_graph_test(ShowGraph.NamesTheVerticesOfTheExactPaths DIRECTORY ${data}
  STDOUT ${data}/negatif_named_exact_paths.out STDERR ${data}/negatif_exact.err
  ARGS --bellman-ford --chemins --noms negatif_noms.txt negatif.txt)
add_show_graph_test(ShowGraph.NamesTheVerticesOfTheTable DIRECTORY ${data}
  STDOUT ${data}/negatif_named_table.out STDERR ${data}/negatif_named.err
  ARGS --etapes --noms negatif_noms.txt negatif.txt)

# The module's lines are the same with names and without.
function(add_module_lines_test name dir name_shown names)
  string(MAKE_C_IDENTIFIER "${name}" output_name)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPROGRAM=${show_graph} "-DARGS=${ARGN}"
            "-DNAMED_ARGS=${ARGN};--noms;${names}"
            "-DNAME=${name_shown}" -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${output_name}.out
            -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_module_lines.cmake
    WORKING_DIRECTORY ${dir})
endfunction()
add_module_lines_test(ShowGraph.KeepsTheModuleLinesOfTheCitiesWithNames ${examples} "Washington, DC"
  ${city_names} --chemins --etapes ${cities} 101)
add_module_lines_test(ShowGraph.KeepsTheModuleLinesOfTheDefaultRunWithNames ${examples} "Washington, DC"
  ${city_names} --etapes=liste ${cities} 101)
add_module_lines_test(ShowGraph.KeepsTheExactCostLinesWithNames ${data} "Trois"
  negatif_noms.txt --bellman-ford --chemins negatif.txt)

# The map of the README: every city at its place, the tree from Washington,
# DC in blue; the positions are checked by show_graph_tests on this picture.
add_show_graph_test(ShowGraph.DrawsTheCitiesAtTheirPlaces NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/villes.out
  DEFINES -DSVG=${made}/villes.svg -DSVG_NODES=128 -DSVG_EDGES=478 -DXMLLINT=${GRAPHE_XMLLINT}
  -DSVG_EXPECTED=${examples}/villes.svg ARGS --noms ${city_names} --svg ${made}/villes.svg ${cities} 101)
add_show_graph_test(ShowGraph.DrawsTheTreeOfTheCitiesAtTheirPlaces DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/villes.out
  DEFINES -DDOT=${made}/villes_tree.dot -DDOT_EXPECTED=${data}/villes_tree.dot
  ARGS --arbre --noms ${city_names} --dot ${made}/villes_tree.dot ${cities} 101)
add_show_graph_test(ShowGraph.WritesThePageOfTheCities NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/villes.out
  DEFINES -DHTML=${made}/villes.html -DHTML_VERTICES=128
  "-DHTML_HOLDS=le départ Washington, DC (101) est fixé;\"noms\":;\"Washington, DC (101)\""
  ARGS --html ${made}/villes.html --noms ${city_names} ${cities} 101)
# The page and the console name a vertex whose cost by Dijkstra's method is
# not the best one in the same words, names included.
add_show_graph_test(ShowGraph.SaysOnThePageWhatTheConsoleSaysOfNegativeValues NEEDS_GRAPHVIZ DIRECTORY ${data}
  ${files_script} STDOUT ${data}/negatif.out STDERR ${data}/negatif_named.err
  DEFINES -DHTML=${made}/negatif_named.html -DHTML_VERTICES=4 "-DHTML_SAYS=le meilleur : (sommet [^\n]*) \\(show_graph"
  "-DHTML_SAYS_AT=valeurs_negatives;liste;0"
  ARGS --html ${made}/negatif_named.html --noms negatif_noms.txt negatif.txt)

# A names file with mistakes: each at its place, nothing on standard output,
# status 2; one that cannot be read, said in one line.
add_show_graph_test(ShowGraph.NamesEachMistakeOfANamesFile DIRECTORY ${data} STDERR ${data}/noms_fautes.err
  STATUS 2 ARGS --chemins --noms noms_fautes.txt ../../../../examples/exemple.txt)
add_show_graph_test(ShowGraph.RefusesAMissingNamesFile DIRECTORY ${examples} STDERR ${data}/missing_names.err
  STATUS 2 ARGS --noms nulle_part.txt exemple.txt)
# A names file that begins with a byte order mark, as some editors write it.
add_show_graph_test(ShowGraph.ReadsANamesFileAfterItsByteOrderMark DIRECTORY ${examples}
  STDOUT ${data}/noms_bom_paths.out ARGS --chemins --noms ../tools/show_graph/tests/data/noms_bom.txt exemple.txt)
# A file without end given for names: read no further than a names file of
# the graph may be, and refused at that place, in the names file's words.
if(EXISTS /dev/zero AND NOT CMAKE_CROSSCOMPILING)
  add_show_graph_test(ShowGraph.RefusesANamesFileWithoutEnd DIRECTORY ${examples} STDERR ${data}/names_without_end.err
    STATUS 2 ARGS --noms /dev/zero exemple.txt)
  set_tests_properties(ShowGraph.RefusesANamesFileWithoutEnd PROPERTIES TIMEOUT 60)
endif()
