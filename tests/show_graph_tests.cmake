# show_graph's options, their faults and its drawings, end to end, byte for
# byte. Included by tests/CMakeLists.txt after the first Example tests, whose
# add_output_test(), `show_graph`, `sample` and `data` it uses. Tests that
# print a file's name run in the file's folder and name it bare, so that the
# expected bytes do not depend on where the tree lies.
set(example ${data}/example)
set(examples ${PROJECT_SOURCE_DIR}/examples)
set(made ${CMAKE_CURRENT_BINARY_DIR}/example)
file(MAKE_DIRECTORY ${made})
get_target_property(show_graph_draws show_graph SHOW_GRAPH_DRAWS)
find_program(GRAPHE_DOT dot DOC "Graphviz's dot, which reads the DOT files show_graph writes in a test")
find_program(GRAPHE_XMLLINT xmllint DOC "xmllint, which checks that the SVG files show_graph writes are well-formed")

# add_example_test(NAME [NEEDS_GRAPHVIZ] [WITHOUT_GRAPHVIZ] [NEEDS_DOT] ...):
# add_output_test() of show_graph with the other arguments. A test for a build
# with Graphviz, for one without, or for a machine with Graphviz's dot is
# there elsewhere too, but disabled, so that CTest lists it as not run. Under
# LeakSanitizer, the tests that draw leave aside what Graphviz keeps.
function(add_example_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NEEDS_GRAPHVIZ;WITHOUT_GRAPHVIZ;NEEDS_DOT" "" "")
  add_output_test(${name} ${show_graph} ${arg_UNPARSED_ARGUMENTS})
  if(arg_NEEDS_GRAPHVIZ)
    # Whole stacks, which the suppressions need, through libraries built
    # without frame pointers.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/graphviz_leaks.supp:print_suppressions=0")
  endif()
  if((arg_NEEDS_GRAPHVIZ AND NOT show_graph_draws) OR (arg_WITHOUT_GRAPHVIZ AND show_graph_draws)
     OR (arg_NEEDS_DOT AND NOT GRAPHE_DOT))
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
  endif()
endfunction()
set(files_script SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/expect_files.cmake)

# add_example_rows(PREFIX ROW... COMMON ARG...): an add_example_test() per ROW,
# a text whose first word ends the test's name after PREFIX and whose other
# words, split as a shell would, follow the COMMON arguments, the last of
# which are the ARGS that come first.
function(add_example_rows prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMON")
  foreach(row IN LISTS arg_UNPARSED_ARGUMENTS)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(POP_FRONT row suffix)
    add_example_test(${prefix}${suffix} ${arg_COMMON} ${row})
  endforeach()
endfunction()

# The command line: help, version, option order, "--", the start as written.
add_example_test(Example.PrintsItsVersion STDOUT ${example}/version.out ARGS --version)
add_example_rows(Example.PrintsItsUsage
  "ForTheShortOption -h"
  "WhateverFollowsIt --help 3"
  "WhateverPrecedesIt ${sample} --help"
  COMMON STDOUT ${example}/help.out ARGS)
add_example_rows(Example.TakesAnOption
  "BeforeTheFile --chemins exemple.txt"
  "AfterTheFile exemple.txt --chemins"
  COMMON DIRECTORY ${examples} STDOUT ${example}/sample_from_0_paths.out ARGS)
configure_file(${sample} ${made}/-exemple.txt COPYONLY)
add_example_test(Example.ReadsAFileNamedWithADashAfterTwoDashes DIRECTORY ${made}
  STDOUT ${example}/sample_from_0.out ARGS -- -exemple.txt)
add_example_rows(Example.ReadsAStartWritten
  "WithAPlus +2"
  "WithLeadingZeros 002"
  "WithBoth +0002"
  COMMON STDOUT ${example}/sample_from_2.out ARGS ${sample})
add_example_test(Example.RefusesANegativeStartOutsideTheGraph STDERR ${example}/minus_one.err STATUS 2
  ARGS ${sample} -1)
add_example_test(Example.RefusesAStartBeyond32BitsAsOutsideTheGraph STDERR ${example}/beyond_32_bits.err STATUS 2
  ARGS ${sample} 99999999999)

# Usage errors: one line on standard error, status 2, nothing on standard output.
add_example_test(Example.RefusesAnUnknownOption STDERR ${example}/unknown_option.err STATUS 2
  ARGS --chemin ${sample})
add_example_rows(Example.RefusesAMissingValue
  "AtTheEnd --dot"
  "BeforeAnotherOption --dot --chemins"
  "AfterAnEqualSign --dot= exemple.txt"
  COMMON STDERR ${example}/missing_value.err STATUS 2 ARGS ${sample})
add_example_test(Example.RefusesAValueForAFlag STDERR ${example}/flag_value.err STATUS 2 ARGS --chemins=oui ${sample})
add_example_rows(Example.RefusesTheCheckWith
  "AStart exemple.txt 2"
  "ThePaths --chemins exemple.txt"
  "ADrawing --dot g.dot exemple.txt"
  COMMON DIRECTORY ${examples} STDERR ${example}/check_alone.err STATUS 2 ARGS --verifier)

# A graph with no vertex: without a start, today's output; with one, refused.
set(vertexless EmptyFile empty NoVertex no_vertex MinusThreeVertices minus_three)
while(vertexless)
  list(POP_FRONT vertexless name base)
  add_example_test(Example.ShowsTheGraphWithoutVertices${name} DIRECTORY ${example} STDOUT ${example}/${base}.out
    STDERR ${example}/${base}.err ARGS ${base}.txt)
  add_example_test(Example.RefusesAStartInTheGraphWithoutVertices${name} DIRECTORY ${example}
    STDERR ${example}/start_without_vertices.err STATUS 2 ARGS ${base}.txt 0)
endwhile()

# Two billion vertices: one line, not an abort.
add_example_test(Example.RefusesAGraphTooBigForMemory STDERR ${example}/two_billion.err STATUS 2
  ARGS ${example}/two_billion.txt)

# Standard output that cannot be written is said, and fails the run.
if(EXISTS /dev/full AND NOT CMAKE_CROSSCOMPILING)
  foreach(args IN ITEMS "${sample}" "--verifier;${sample}" "--help")
    string(MAKE_C_IDENTIFIER "${args}" id)
    add_example_test(Example.SaysThatItsOutputIsLost${id} STDERR ${example}/lost_output.err STATUS 2
      SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/expect_lost_output.cmake ARGS ${args})
  endforeach()
endif()

# Each option on the sample, on fautes.txt, on a graph whose predecessors
# loop and on a graph that has every style of drawing, each run in the
# file's folder: the default run (the sample's is above), --chemins,
# --verifier, --dot, --svg and --png. A row of `graphs` holds the name of the
# graph in the tests, its folder, its file, the base name of its expected
# files, its vertices, its drawn arcs and the status of its check. The
# expected files are BASE.out, BASE.err (none: nothing on standard error),
# BASE_paths.out, BASE_check.out and BASE.dot.
set(graphs
  Sample ${examples} exemple.txt sample_from_0 5 7 0
  Fautes ${examples} fautes.txt fautes 4 4 1
  PredecessorLoop ${example} boucle.txt boucle 3 3 0
  EveryStyle ${example} dessin.txt dessin 5 5 1)
while(graphs)
  list(POP_FRONT graphs name dir file base nodes edges check_status)
  set(notice "")
  if(EXISTS ${example}/${base}.err)
    set(notice STDERR ${example}/${base}.err)
  endif()
  set(streams STDOUT ${example}/${base}.out ${notice})
  if(NOT name STREQUAL Sample)
    add_example_test(Example.PrintsEveryResultOf${name} DIRECTORY ${dir} ${streams} ARGS ${file})
  endif()
  add_example_test(Example.PrintsThePathsOf${name} DIRECTORY ${dir} STDOUT ${example}/${base}_paths.out
    ${notice} ARGS --chemins ${file})
  add_example_test(Example.ChecksTheFile${name} DIRECTORY ${dir} STDOUT ${example}/${base}_check.out
    STATUS ${check_status} ARGS --verifier ${file})
  add_example_test(Example.WritesTheDotDrawingOf${name} DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DDOT=${made}/${base}.dot -DDOT_EXPECTED=${example}/${base}.dot ARGS --dot ${made}/${base}.dot ${file})
  add_example_test(Example.DrawsTheSvgOf${name} NEEDS_GRAPHVIZ DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DSVG=${made}/${base}.svg -DSVG_NODES=${nodes} -DSVG_EDGES=${edges} -DXMLLINT=${GRAPHE_XMLLINT}
    ARGS --svg ${made}/${base}.svg ${file})
  add_example_test(Example.DrawsThePngOf${name} NEEDS_GRAPHVIZ DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DPNG=${made}/${base}.png ARGS --png ${made}/${base}.png ${file})
endwhile()

# The check of a file that cannot be opened names no line; findings past
# the first 100 of their kind are counted in the summary line.
add_example_test(Example.ChecksAMissingFile STDOUT ${example}/missing_check.out STATUS 1
  ARGS --verifier no_such_file.txt)
set(negative ${made}/negative_values.txt)
set(text "g 2\nnb_arc 150\ngraphe\n")
set(listed "")
foreach(line RANGE 4 153)
  string(APPEND text "0 -3 1\n")
  if(line LESS 104)
    string(APPEND listed "negative_values.txt:${line}:3: avertissement: valeur négative -3 : la méthode de Dijkstra peut "
      "alors ne pas donner les meilleurs coûts\n")
  endif()
endforeach()
file(WRITE ${negative} "${text}FIN\n")
file(READ ${example}/omitted_check.out summary)
file(WRITE ${made}/negative_values_check.out "${listed}${summary}")
add_example_test(Example.CountsTheFindingsNotListed DIRECTORY ${made} STDOUT ${made}/negative_values_check.out
  ARGS --verifier negative_values.txt)

# Graphviz's dot reads the DOT file, every style in it, without a word.
add_example_test(Example.WritesADotFileThatDotReads NEEDS_DOT DIRECTORY ${example} ${files_script}
  STDOUT ${example}/dessin.out STDERR ${example}/dessin.err
  DEFINES -DDOT=${made}/read_by_dot.dot -DDOT_EXPECTED=${example}/dessin.dot -DDOT_PROGRAM=${GRAPHE_DOT}
  ARGS --dot ${made}/read_by_dot.dot dessin.txt)

# The README's picture is what the tool draws today.
add_example_test(Example.DrawsTheReadmePicture NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${example}/sample_from_0.out
  DEFINES -DSVG=${made}/readme.svg -DSVG_NODES=5 -DSVG_EDGES=7 -DXMLLINT=${GRAPHE_XMLLINT}
  -DSVG_EXPECTED=${examples}/exemple.svg ARGS --svg ${made}/readme.svg exemple.txt)

# Options combined: the paths and the drawing from vertex 3; every drawing.
add_example_test(Example.CombinesThePathsAndTheDrawingFromAStart DIRECTORY ${examples} ${files_script}
  STDOUT ${example}/sample_paths_from_3.out
  DEFINES -DDOT=${made}/from_3.dot -DDOT_EXPECTED=${example}/sample_from_3.dot
  ARGS --chemins --dot ${made}/from_3.dot exemple.txt 3)
add_example_test(Example.CombinesEveryDrawing NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${example}/sample_from_0.out
  DEFINES -DDOT=${made}/every.dot -DDOT_EXPECTED=${example}/sample_from_0.dot -DSVG=${made}/every.svg
  -DSVG_NODES=5 -DSVG_EDGES=7 -DPNG=${made}/every.png
  ARGS --png ${made}/every.png exemple.txt --svg ${made}/every.svg --dot ${made}/every.dot)

# A drawing that cannot be written, or drawn at all: one line each, the rest
# of the run goes on, status 2.
add_example_test(Example.SaysThatTheDotFileCannotBeWritten DIRECTORY ${examples} STDOUT ${example}/sample_from_0.out
  STDERR ${example}/dot_not_written.err STATUS 2 ARGS --dot no_such_folder/g.dot exemple.txt)
add_example_test(Example.SaysThatTheSvgFileCannotBeWritten NEEDS_GRAPHVIZ DIRECTORY ${examples}
  STDOUT ${example}/sample_from_0.out STDERR ${example}/svg_not_written.err STATUS 2
  ARGS --svg no_such_folder/g.svg exemple.txt)
add_example_test(Example.SaysThatThisBuildCannotDraw WITHOUT_GRAPHVIZ STDERR ${example}/cannot_draw.err STATUS 2
  ${files_script} DEFINES -DABSENT=${made}/never.png ARGS --png ${made}/never.png ${sample})

# Above 300 vertices or 1000 drawn arcs the drawing is refused; the rest of
# the run goes on.
set(wide_input ${made}/wide.txt)
set(wide_output ${made}/wide.expected)
file(WRITE ${wide_input} "g 301 nb_arc 0 graphe FIN\n")
string(REPEAT "0 | " 301 zeros)
string(REPEAT "-1 | " 301 no_values)
string(REPEAT "${zeros}\n" 301 adjacency)
string(REPEAT "${no_values}\n" 301 values)
set(text " Nombre de sommet : 301\n Affichage Matrice Adj \n${adjacency} Affichage Matrice Val \n${values}")
string(APPEND text " Meilleurs chemin : 0 = 0\n")
foreach(v RANGE 1 300)
  string(APPEND text " Meilleurs chemin : ${v} = -1\n")
endforeach()
file(WRITE ${wide_output} "${text}")
add_example_test(Example.RefusesToDrawTooManyVertices ${files_script} STDOUT ${wide_output}
  STDERR ${example}/too_many_vertices.err STATUS 2 DEFINES -DABSENT=${made}/wide.dot ARGS --dot ${made}/wide.dot
  ${wide_input})
set(dense_input ${made}/dense.txt)
string(REPEAT "0 1 1\n" 1001 arcs)
file(WRITE ${dense_input} "g 2\nnb_arc 1001\ngraphe\n${arcs}FIN\n")
add_example_test(Example.RefusesToDrawTooManyArcs ${files_script} STDOUT ${example}/too_many_arcs.out
  STDERR ${example}/too_many_arcs.err STATUS 2 DEFINES -DABSENT=${made}/dense.dot ARGS --dot ${made}/dense.dot
  ${dense_input})
