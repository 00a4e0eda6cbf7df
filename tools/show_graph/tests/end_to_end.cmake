# show_graph end to end, byte for byte: the sample, each fault it reports, its
# options and its drawings. Tests that print a file's name run in the file's
# folder and name it bare, so that the expected bytes do not depend on where
# the tree lies. Included by CMakeLists.txt beside it, with add_output_test()
# of tests/CMakeLists.txt.
set(show_graph $<TARGET_FILE:show_graph>)
set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(sample ${PROJECT_SOURCE_DIR}/examples/exemple.txt)
set(examples ${PROJECT_SOURCE_DIR}/examples)
set(made ${CMAKE_CURRENT_BINARY_DIR}/example)
file(MAKE_DIRECTORY ${made})
get_target_property(show_graph_draws show_graph SHOW_GRAPH_DRAWS)
find_program(GRAPHE_DOT dot DOC "Graphviz's dot, which reads the DOT files show_graph writes in a test")
find_program(GRAPHE_XMLLINT xmllint DOC "xmllint, which checks that the SVG files show_graph writes are well-formed")

# add_show_graph_test(NAME [NEEDS_GRAPHVIZ] [WITHOUT_GRAPHVIZ] [NEEDS_DOT] ...):
# add_output_test() of show_graph with the other arguments. A test for a build
# with Graphviz, for one without, or for a machine with Graphviz's dot is
# there elsewhere too, but disabled, so that CTest lists it as not run. Under
# LeakSanitizer, the tests that draw leave aside what Graphviz keeps.
function(add_show_graph_test name)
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

add_show_graph_test(ShowGraph.PrintsEveryResultOfTheSample STDOUT ${data}/sample_from_0.out
  ARGS ${sample})
add_show_graph_test(ShowGraph.StartsFromTheVertexGiven STDOUT ${data}/sample_from_2.out
  ARGS ${sample} 2)
add_show_graph_test(ShowGraph.PrintsItsUsage STDOUT ${data}/help.out ARGS --help)
add_show_graph_test(ShowGraph.RefusesNoArgument STDERR ${data}/arguments.err STATUS 2)
add_show_graph_test(ShowGraph.RefusesThreeArguments STDERR ${data}/arguments.err STATUS 2
  ARGS ${sample} 0 0)
add_show_graph_test(ShowGraph.RefusesAMissingFile STDERR ${data}/missing_file.err STATUS 2
  ARGS no_such_file.txt)
add_show_graph_test(ShowGraph.RefusesAFolderForTheFile DIRECTORY ${data} STDERR ${data}/folder.err STATUS 2 ARGS .)
add_show_graph_test(ShowGraph.RefusesAStartThatIsNotANumber STDERR ${data}/not_a_number.err
  STATUS 2 ARGS ${sample} 1x)
add_show_graph_test(ShowGraph.RefusesAStartOutsideTheGraph STDERR ${data}/outside.err STATUS 2
  ARGS ${sample} 5)

# Standard input for "-", and a pipe read once, as a file is.
add_show_graph_test(ShowGraph.ReadsStandardInputForADash INPUT ${sample} STDOUT ${data}/sample_from_0.out ARGS -)
add_show_graph_test(ShowGraph.ChecksStandardInputForADash INPUT ${examples}/fautes.txt
  STDOUT ${data}/fautes_check_stdin.out STATUS 1 ARGS --verifier -)
add_show_graph_test(ShowGraph.SaysThatStandardInputHasFindings INPUT ${examples}/fautes.txt
  STDOUT ${data}/fautes.out STDERR ${data}/fautes_stdin.err ARGS -)
if(EXISTS /dev/stdin AND NOT CMAKE_CROSSCOMPILING)
  add_show_graph_test(ShowGraph.ReadsAPipeOnce PIPE_FROM ${sample} STDOUT ${data}/sample_paths_from_3.out
    ARGS --chemins /dev/stdin 3)
  add_show_graph_test(ShowGraph.DrawsAPipeReadOnce PIPE_FROM ${sample} STDOUT ${data}/sample_from_0.out
    ${files_script} DEFINES -DDOT=${made}/piped.dot -DDOT_EXPECTED=${data}/sample_from_0.dot
    ARGS --dot ${made}/piped.dot /dev/stdin)
endif()

# Above 2000 vertices the matrices are skipped, the best path costs still come.
set(big_input ${CMAKE_CURRENT_BINARY_DIR}/big_graph.txt)
set(big_output ${CMAKE_CURRENT_BINARY_DIR}/big_graph.expected)
file(WRITE ${big_input} "g 2001 nb_arc 1 graphe 0 7 2000 FIN\n")
set(text " Nombre de sommet : 2001\n Meilleurs chemin : 0 = 0\n")
foreach(v RANGE 1 1999)
  string(APPEND text " Meilleurs chemin : ${v} = -1\n")
endforeach()
string(APPEND text " Meilleurs chemin : 2000 = 7\n")
file(WRITE ${big_output} "${text}")
add_show_graph_test(ShowGraph.SkipsTheMatricesOfABigGraph STDOUT ${big_output}
  STDERR ${data}/big.err ARGS ${big_input})

# add_show_graph_rows(PREFIX ROW... COMMON ARG...): an add_show_graph_test() per ROW,
# a text whose first word ends the test's name after PREFIX and whose other
# words, split as a shell would, follow the COMMON arguments, the last of
# which are the ARGS that come first.
function(add_show_graph_rows prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMON")
  foreach(row IN LISTS arg_UNPARSED_ARGUMENTS)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(POP_FRONT row suffix)
    add_show_graph_test(${prefix}${suffix} ${arg_COMMON} ${row})
  endforeach()
endfunction()

# The command line: help, version, option order, "--", the start as written.
add_show_graph_test(ShowGraph.PrintsItsVersion STDOUT ${data}/version.out ARGS --version)
add_show_graph_rows(ShowGraph.PrintsItsUsage
  "ForTheShortOption -h"
  "WhateverFollowsIt --help 3"
  "WhateverPrecedesIt ${sample} --help"
  COMMON STDOUT ${data}/help.out ARGS)
add_show_graph_rows(ShowGraph.TakesAnOption
  "BeforeTheFile --chemins exemple.txt"
  "AfterTheFile exemple.txt --chemins"
  COMMON DIRECTORY ${examples} STDOUT ${data}/sample_from_0_paths.out ARGS)
configure_file(${sample} ${made}/-exemple.txt COPYONLY)
add_show_graph_test(ShowGraph.ReadsAFileNamedWithADashAfterTwoDashes DIRECTORY ${made}
  STDOUT ${data}/sample_from_0.out ARGS -- -exemple.txt)
add_show_graph_rows(ShowGraph.ReadsAStartWritten
  "WithAPlus +2"
  "WithLeadingZeros 002"
  "WithBoth +0002"
  COMMON STDOUT ${data}/sample_from_2.out ARGS ${sample})
add_show_graph_test(ShowGraph.RefusesANegativeStartOutsideTheGraph STDERR ${data}/minus_one.err STATUS 2
  ARGS ${sample} -1)
add_show_graph_test(ShowGraph.RefusesAStartBeyond32BitsAsOutsideTheGraph STDERR ${data}/beyond_32_bits.err STATUS 2
  ARGS ${sample} 99999999999)

# Usage errors: one line on standard error, status 2, nothing on standard output.
add_show_graph_test(ShowGraph.RefusesAnUnknownOption STDERR ${data}/unknown_option.err STATUS 2
  ARGS --chemin ${sample})
add_show_graph_rows(ShowGraph.RefusesAMissingValue
  "AtTheEnd --dot"
  "BeforeAnotherOption --dot --chemins"
  "AfterAnEqualSign --dot= exemple.txt"
  COMMON STDERR ${data}/missing_value.err STATUS 2 ARGS ${sample})
add_show_graph_test(ShowGraph.RefusesAValueForAFlag STDERR ${data}/flag_value.err STATUS 2 ARGS --chemins=oui ${sample})
add_show_graph_test(ShowGraph.RefusesAnOptionGivenTwice STDERR ${data}/given_twice.err STATUS 2 ${files_script}
  DEFINES "-DABSENT=${made}/first.dot;${made}/second.dot"
  ARGS --dot ${made}/first.dot ${sample} --dot ${made}/second.dot)
add_show_graph_rows(ShowGraph.RefusesTheCheckWith
  "AStart exemple.txt 2"
  "ThePaths --chemins exemple.txt"
  "ADrawing --dot g.dot exemple.txt"
  "TheNames --noms villes_noms.txt exemple.txt"
  COMMON DIRECTORY ${examples} STDERR ${data}/check_alone.err STATUS 2 ARGS --verifier)

# A graph with no vertex: without a start, today's output; with one, refused.
set(vertexless EmptyFile empty NoVertex no_vertex MinusThreeVertices minus_three)
while(vertexless)
  list(POP_FRONT vertexless name base)
  add_show_graph_test(ShowGraph.ShowsTheGraphWithoutVertices${name} DIRECTORY ${data} STDOUT ${data}/${base}.out
    STDERR ${data}/${base}.err ARGS ${base}.txt)
  add_show_graph_test(ShowGraph.RefusesAStartInTheGraphWithoutVertices${name} DIRECTORY ${data}
    STDERR ${data}/start_without_vertices.err STATUS 2 ARGS ${base}.txt 0)
endwhile()

# Two billion vertices: one line, not an abort.
add_show_graph_test(ShowGraph.RefusesAGraphTooBigForMemory STDERR ${data}/two_billion.err STATUS 2
  ARGS ${data}/two_billion.txt)

# Standard output that cannot be written is said, and fails the run.
if(EXISTS /dev/full AND NOT CMAKE_CROSSCOMPILING)
  foreach(args IN ITEMS "${sample}" "--verifier;${sample}" "--help")
    string(MAKE_C_IDENTIFIER "${args}" id)
    add_show_graph_test(ShowGraph.SaysThatItsOutputIsLost${id} STDERR ${data}/lost_output.err STATUS 2
      SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/expect_lost_output.cmake ARGS ${args})
  endforeach()
endif()

# A file is opened once, to read it or to say why it cannot be read.
find_program(GRAPHE_STRACE strace DOC "strace, which counts the files show_graph opens in a test")
if(GRAPHE_STRACE AND NOT CMAKE_CROSSCOMPILING)
  foreach(args IN ITEMS "exemple.txt" "nulle_part.txt" "--verifier;nulle_part.txt" "--etapes;--chemins;exemple.txt")
    list(GET args -1 file)
    string(MAKE_C_IDENTIFIER "${args}" id)
    add_test(NAME ShowGraph.OpensItsFileOnce${id} WORKING_DIRECTORY ${examples}
      COMMAND ${CMAKE_COMMAND} -DSTRACE=${GRAPHE_STRACE} -DPROGRAM=${show_graph} "-DARGS=${args}" -DFILE=${file}
        -DOUTPUT=${made}/opened_once_${id} -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_opened_once.cmake)
  endforeach()
endif()

# Each option on the sample, on fautes.txt, on a graph whose predecessors
# loop, on one whose paths pass through a vertex lowered to a cost of -1
# (which the module prints as for no cost) and on a graph that has every
# style of drawing, each run in the
# file's folder: the default run (the sample's is above), --chemins,
# --verifier, --dot, --svg and --png. A row of `graphs` holds the name of the
# graph in the tests, its folder, its file, the base name of its expected
# files, its vertices, its drawn arcs and the status of its check. The
# expected files are BASE.out, BASE.err (none: nothing on standard error),
# BASE_paths.out, BASE_check.out and BASE.dot.
set(graphs
  Sample ${examples} exemple.txt sample_from_0 5 7 0
  Fautes ${examples} fautes.txt fautes 4 4 1
  PredecessorLoop ${data} boucle.txt boucle 3 3 0
  PathThroughMinusOne ${data} minus_one_path.txt minus_one_path 4 4 0
  EveryStyle ${data} dessin.txt dessin 5 5 1)
while(graphs)
  list(POP_FRONT graphs name dir file base nodes edges check_status)
  set(notice "")
  if(EXISTS ${data}/${base}.err)
    set(notice STDERR ${data}/${base}.err)
  endif()
  set(streams STDOUT ${data}/${base}.out ${notice})
  if(NOT name STREQUAL Sample)
    add_show_graph_test(ShowGraph.PrintsEveryResultOf${name} DIRECTORY ${dir} ${streams} ARGS ${file})
  endif()
  add_show_graph_test(ShowGraph.PrintsThePathsOf${name} DIRECTORY ${dir} STDOUT ${data}/${base}_paths.out
    ${notice} ARGS --chemins ${file})
  add_show_graph_test(ShowGraph.ChecksTheFile${name} DIRECTORY ${dir} STDOUT ${data}/${base}_check.out
    STATUS ${check_status} ARGS --verifier ${file})
  add_show_graph_test(ShowGraph.WritesTheDotDrawingOf${name} DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DDOT=${made}/${base}.dot -DDOT_EXPECTED=${data}/${base}.dot ARGS --dot ${made}/${base}.dot ${file})
  add_show_graph_test(ShowGraph.DrawsTheSvgOf${name} NEEDS_GRAPHVIZ DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DSVG=${made}/${base}.svg -DSVG_NODES=${nodes} -DSVG_EDGES=${edges} -DXMLLINT=${GRAPHE_XMLLINT}
    ARGS --svg ${made}/${base}.svg ${file})
  add_show_graph_test(ShowGraph.DrawsThePngOf${name} NEEDS_GRAPHVIZ DIRECTORY ${dir} ${streams} ${files_script}
    DEFINES -DPNG=${made}/${base}.png ARGS --png ${made}/${base}.png ${file})
endwhile()

# A start that arcs lower to -1 has its path all the same: the start.
add_show_graph_test(ShowGraph.PrintsThePathOfAStartLoweredToMinusOne DIRECTORY ${data}
  STDOUT ${data}/minus_one_start_paths.out STDERR ${data}/minus_one_start.err ARGS --chemins minus_one_start.txt)

# A file that cannot be read is not checked: the fault of any run. Findings
# past the first 100 of their kind are counted in the summary line.
add_show_graph_test(ShowGraph.ChecksAMissingFile STDERR ${data}/missing_file.err STATUS 2
  ARGS --verifier no_such_file.txt)
# The README's files of one mistake each give one error, at its cause.
add_show_graph_test(ShowGraph.NamesAMisspeltWordOnce DIRECTORY ${examples} STDOUT ${data}/mot_mal_ecrit_check.out
  STATUS 1 ARGS --verifier mot_mal_ecrit.txt)
add_show_graph_test(ShowGraph.NamesAShortLineOnce DIRECTORY ${examples} STDOUT ${data}/ligne_courte_check.out
  STATUS 1 ARGS --verifier ligne_courte.txt)
set(negative ${made}/negative_values.txt)
set(text "g 200\nnb_arc 150\ngraphe\n")
set(listed "")
foreach(line RANGE 4 153)
  string(APPEND text "0 -3 ${line}\n")
  if(line LESS 104)
    string(APPEND listed "negative_values.txt:${line}:3: avertissement: valeur négative -3 : la méthode de Dijkstra peut "
      "alors ne pas donner les meilleurs coûts\n")
  endif()
endforeach()
file(WRITE ${negative} "${text}FIN\n")
file(READ ${data}/omitted_check.out summary)
file(WRITE ${made}/negative_values_check.out "${listed}${summary}")
add_show_graph_test(ShowGraph.CountsTheFindingsNotListed DIRECTORY ${made} STDOUT ${made}/negative_values_check.out
  ARGS --verifier negative_values.txt)

# Graphviz's dot reads the DOT file, every style in it, without a word.
add_show_graph_test(ShowGraph.WritesADotFileThatDotReads NEEDS_DOT DIRECTORY ${data} ${files_script}
  STDOUT ${data}/dessin.out STDERR ${data}/dessin.err
  DEFINES -DDOT=${made}/read_by_dot.dot -DDOT_EXPECTED=${data}/dessin.dot -DDOT_PROGRAM=${GRAPHE_DOT}
  ARGS --dot ${made}/read_by_dot.dot dessin.txt)

# The README's picture is what the tool draws today.
add_show_graph_test(ShowGraph.DrawsTheReadmePicture NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_from_0.out
  DEFINES -DSVG=${made}/readme.svg -DSVG_NODES=5 -DSVG_EDGES=7 -DXMLLINT=${GRAPHE_XMLLINT}
  -DSVG_EXPECTED=${examples}/exemple.svg ARGS --svg ${made}/readme.svg exemple.txt)

# Options combined: the paths and the drawing from vertex 3; every drawing.
add_show_graph_test(ShowGraph.CombinesThePathsAndTheDrawingFromAStart DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_paths_from_3.out
  DEFINES -DDOT=${made}/from_3.dot -DDOT_EXPECTED=${data}/sample_from_3.dot
  ARGS --chemins --dot ${made}/from_3.dot exemple.txt 3)
add_show_graph_test(ShowGraph.CombinesEveryDrawing NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_from_0.out
  DEFINES -DDOT=${made}/every.dot -DDOT_EXPECTED=${data}/sample_from_0.dot -DSVG=${made}/every.svg
  -DSVG_NODES=5 -DSVG_EDGES=7 -DPNG=${made}/every.png
  ARGS --png ${made}/every.png exemple.txt --svg ${made}/every.svg --dot ${made}/every.dot)

# A drawing that cannot be written, or drawn at all: one line each, the rest
# of the run goes on, status 2.
add_show_graph_test(ShowGraph.SaysThatTheDotFileCannotBeWritten DIRECTORY ${examples} STDOUT ${data}/sample_from_0.out
  STDERR ${data}/dot_not_written.err STATUS 2 ARGS --dot no_such_folder/g.dot exemple.txt)
add_show_graph_test(ShowGraph.SaysThatTheSvgFileCannotBeWritten NEEDS_GRAPHVIZ DIRECTORY ${examples}
  STDOUT ${data}/sample_from_0.out STDERR ${data}/svg_not_written.err STATUS 2
  ARGS --svg no_such_folder/g.svg exemple.txt)
if(EXISTS /dev/full AND NOT CMAKE_CROSSCOMPILING)
  add_show_graph_rows(ShowGraph.SaysThatTheDiskIsFullFor
    "TheSvgFile --svg /dev/full"
    "ThePngFile --png /dev/full"
    COMMON NEEDS_GRAPHVIZ DIRECTORY ${examples} STDOUT ${data}/sample_from_0.out
    STDERR ${data}/picture_on_full_disk.err STATUS 2 ARGS exemple.txt)
endif()
add_show_graph_test(ShowGraph.SaysThatThisBuildCannotDraw WITHOUT_GRAPHVIZ STDERR ${data}/cannot_draw.err STATUS 2
  ${files_script} DEFINES -DABSENT=${made}/never.png ARGS --png ${made}/never.png ${sample})

# A PNG of 300 vertices stays small enough for image viewers: vertex 0 has
# an arc to every other vertex, of value 1 to 9, and the other arcs join
# vertices of 1 to 299 chosen by a fixed linear congruential sequence, each
# of value 10 or more so that it is on no best path: every cost is the value
# of the arc from 0. The drawing is then as tall as 299 vertices, 19589
# pixels at the usual 96 an inch.
set(tall_input ${made}/tall.txt)
set(tall_output ${made}/tall.expected)
set(seed 1)
function(next_random out)
  math(EXPR seed "(${seed} * 1103515245 + 12345) % 2147483648")
  set(seed ${seed} PARENT_SCOPE)
  math(EXPR draw "${seed} >> 8")
  set(${out} ${draw} PARENT_SCOPE)
endfunction()
set(arcs "")
set(costs " Meilleurs chemin : 0 = 0\n")
foreach(j RANGE 1 299)
  next_random(r)
  math(EXPR value "1 + ${r} % 9")
  string(APPEND arcs "0 ${value} ${j}\n")
  string(APPEND costs " Meilleurs chemin : ${j} = ${value}\n")
  set(value_0_${j} ${value})
  list(APPEND targets_0 ${j})
endforeach()
set(other_arcs 0)
while(other_arcs LESS 301)
  next_random(r)
  math(EXPR i "1 + ${r} % 299")
  next_random(r)
  math(EXPR j "1 + ${r} % 299")
  if(NOT i EQUAL j AND NOT DEFINED value_${i}_${j})
    math(EXPR value "10 + ${r} % 90")
    string(APPEND arcs "${i} ${value} ${j}\n")
    set(value_${i}_${j} ${value})
    list(APPEND targets_${i} ${j})
    math(EXPR other_arcs "${other_arcs} + 1")
  endif()
endwhile()
file(WRITE ${tall_input} "g 300\nnb_arc 600\ngraphe\n${arcs}FIN\n")
# The matrices, row by row: the cells of a row's arcs, in column order,
# between runs of empty cells.
set(adjacency "")
set(values "")
foreach(i RANGE 299)
  list(SORT targets_${i} COMPARE NATURAL)
  set(column 0)
  foreach(j IN LISTS targets_${i} ITEMS 300)
    math(EXPR empty "${j} - ${column}")
    string(REPEAT "0 | " ${empty} zeros)
    string(REPEAT "-1 | " ${empty} no_values)
    string(APPEND adjacency "${zeros}")
    string(APPEND values "${no_values}")
    if(j LESS 300)
      string(APPEND adjacency "1 | ")
      string(APPEND values "${value_${i}_${j}} | ")
    endif()
    math(EXPR column "${j} + 1")
  endforeach()
  string(APPEND adjacency "\n")
  string(APPEND values "\n")
endforeach()
file(WRITE ${tall_output}
  " Nombre de sommet : 300\n Affichage Matrice Adj \n${adjacency} Affichage Matrice Val \n${values}${costs}")
add_show_graph_test(ShowGraph.DrawsAPngThatViewersOpen NEEDS_GRAPHVIZ ${files_script} STDOUT ${tall_output}
  DEFINES -DPNG=${made}/tall.png -DPNG_MAX_SIDE=4000 ARGS --png ${made}/tall.png ${tall_input})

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
add_show_graph_test(ShowGraph.RefusesToDrawTooManyVertices ${files_script} STDOUT ${wide_output}
  STDERR ${data}/too_many_vertices.err STATUS 2 DEFINES -DABSENT=${made}/wide.dot ARGS --dot ${made}/wide.dot
  ${wide_input})
set(dense_input ${made}/dense.txt)
string(REPEAT "0 1 1\n" 1001 arcs)
file(WRITE ${dense_input} "g 2\nnb_arc 1001\ngraphe\n${arcs}FIN\n")
add_show_graph_test(ShowGraph.RefusesToDrawTooManyArcs ${files_script} DIRECTORY ${made}
  STDOUT ${data}/too_many_arcs.out STDERR ${data}/too_many_arcs.err STATUS 2 DEFINES -DABSENT=${made}/dense.dot
  ARGS --dot ${made}/dense.dot dense.txt)

# --arbre: the tree alone, drawn where the whole graph is refused; without a
# drawing to apply to, refused.
add_show_graph_test(ShowGraph.DrawsTheTreeOfTheSample DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_from_0.out DEFINES -DDOT=${made}/tree.dot -DDOT_EXPECTED=${data}/sample_tree.dot
  ARGS --arbre --dot ${made}/tree.dot exemple.txt)
add_show_graph_test(ShowGraph.DrawsTheTreeWhereTheGraphIsRefused ${files_script} DIRECTORY ${made}
  STDOUT ${data}/too_many_arcs.out STDERR ${data}/dense_tree.err
  DEFINES -DDOT=${made}/dense_tree.dot -DDOT_EXPECTED=${data}/dense_tree.dot
  ARGS --dot ${made}/dense_tree.dot --arbre dense.txt)
add_show_graph_test(ShowGraph.RefusesTheTreeWithoutADrawing STDERR ${data}/tree_alone.err STATUS 2
  ARGS --arbre ${sample})

# The progress line, on a pseudo-terminal that util-linux's script makes: the
# file comes through a pipe that pauses 1.5 seconds, longer than the delay
# before the line shows, so that the line is drawn where it may be, whatever
# the machine's speed. Where it is drawn, it is gone from the terminal once
# the run is over, and a line of standard error after it begins a row of its
# own; nowhere else is it drawn. Standard output is the same in every case.
find_program(GRAPHE_SCRIPT script DOC "util-linux's script, which runs show_graph on a pseudo-terminal in a test")
set(script_is_util_linux FALSE)
if(GRAPHE_SCRIPT AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  execute_process(COMMAND ${GRAPHE_SCRIPT} --version OUTPUT_VARIABLE script_version ERROR_QUIET)
  if(script_version MATCHES "util-linux")
    set(script_is_util_linux TRUE)
  endif()
endif()
# add_terminal_test(NAME ERROR_TO OUTPUT_TO PROGRESS INPUT STDOUT [STDERR]):
# expect_terminal.cmake on show_graph reading INPUT from standard input,
# disabled where there is no util-linux script.
function(add_terminal_test name error_to output_to progress input stdout)
  set(stderr "${ARGN}")
  string(MAKE_C_IDENTIFIER "${name}" output_name)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DSCRIPT_PROGRAM=${GRAPHE_SCRIPT} -DPROGRAM=${show_graph} -DARGS=- -DINPUT=${input}
            -DPAUSE=1.5 -DERROR_TO=${error_to} -DOUTPUT_TO=${output_to} -DPROGRESS=${progress} -DSTATUS=0
            -DEXPECTED=${stdout} "-DEXPECTED_ERROR=${stderr}" -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${output_name}.out
            -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_terminal.cmake)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT SHELL=/bin/sh)
  if(NOT script_is_util_linux)
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
  endif()
endfunction()
set(fautes ${examples}/fautes.txt)
add_terminal_test(ShowGraph.ErasesItsProgressBeforeTheCheckLine terminal file ON ${fautes} ${data}/fautes.out
  ${data}/fautes_stdin.err)
add_terminal_test(ShowGraph.LeavesNothingOfItsProgressOnTheTerminal terminal file ON ${sample}
  ${data}/sample_from_0.out)
add_terminal_test(ShowGraph.ShowsItsProgressWhenItsResultsGoToAPipe terminal pipe ON ${fautes} ${data}/fautes.out
  ${data}/fautes_stdin.err)
add_terminal_test(ShowGraph.ShowsNoProgressWhenItsResultsGoToTheTerminal terminal terminal OFF ${fautes}
  ${data}/fautes.out ${data}/fautes_stdin.err)
add_terminal_test(ShowGraph.ShowsNoProgressWhenItsErrorsGoToAFile file file OFF ${fautes} ${data}/fautes.out
  ${data}/fautes_stdin.err)
