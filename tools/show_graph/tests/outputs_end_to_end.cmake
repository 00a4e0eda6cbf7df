# show_graph's outputs end to end: never over the file read, nor over a file
# of another kind, each refused before anything is read or written; a file
# of its own kind replaced whole, nothing left beside it. Then the memory a
# run can have, judged before its first line, and the progress line of the
# exact costs. Included by CMakeLists.txt after end_to_end.cmake, whose
# add_show_graph_test(), add_show_graph_rows(), `data`, `examples`, `made`,
# `sample` and terminal tests it uses.
set(folder_script SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/expect_folder.cmake)
set(outputs ${made}/outputs)
set(old_page ${data}/old_page.html)

# add_folder_test(NAME FOLDER_NAME ...): add_show_graph_test() run in a folder
# of its own, which expect_folder.cmake fills, with the other arguments, the
# DEFINES last, whose lists are |-separated; the folder is made here, as a
# test's working folder must be there before it starts.
function(add_folder_test name folder)
  file(MAKE_DIRECTORY ${outputs}/${folder})
  add_show_graph_test(${name} DIRECTORY ${outputs}/${folder} ${folder_script} ${ARGN} -DFOLDER=${outputs}/${folder})
endfunction()

# The refusal of `option` over `file`, for `why`, into `out`.
function(write_refusal out option file why)
  file(WRITE ${out} "show_graph : ${option} \"${file}\" : ${why}, il n'est pas écrasé\n")
endfunction()

# The file read, whatever the name an output gives it: refused, status 2,
# nothing on standard output, the file as it was.
set(over_input
  DotOverIt --dot g.txt ""
  HtmlOverIt --html g.txt ""
  DotOverItThroughAnotherPath --dot ./g.txt ""
  SvgOverIt --svg g.txt NEEDS_GRAPHVIZ
  PngOverIt --png g.txt NEEDS_GRAPHVIZ)
while(over_input)
  list(POP_FRONT over_input name option file needs)
  write_refusal(${outputs}/${name}.err ${option} ${file} "c'est le fichier lu")
  add_folder_test(ShowGraph.RefusesToWriteTheFileRead${name} over_input_${name} ${needs}
    STDERR ${outputs}/${name}.err STATUS 2
    ARGS ${option} ${file} g.txt DEFINES "-DPUT=${sample}|g.txt" -DKEPT=g.txt -DONLY=g.txt)
endwhile()
write_refusal(${outputs}/standard_input.err --dot g.txt "c'est le fichier lu (l'entrée standard)")
if(CMAKE_CROSSCOMPILING)
  # Under wine, the handle of standard input does not tell which file it is:
  # the file is kept all the same, being no drawing.
  write_refusal(${outputs}/standard_input.err --dot g.txt "ce fichier n'est pas un dessin DOT")
endif()
add_folder_test(ShowGraph.RefusesToWriteTheFileOnStandardInput on_standard_input
  INPUT ${outputs}/on_standard_input/g.txt STDERR ${outputs}/standard_input.err STATUS 2
  ARGS --dot g.txt - DEFINES "-DPUT=${sample}|g.txt" -DKEPT=g.txt -DONLY=g.txt)
# Where hard links can be made: the file read under a name of its own.
if(NOT CMAKE_CROSSCOMPILING)
  write_refusal(${outputs}/hard_link.err --dot lien.txt "c'est le fichier lu")
  add_folder_test(ShowGraph.RefusesToWriteTheFileReadUnderAnotherName hard_link STDERR ${outputs}/hard_link.err STATUS 2
    ARGS --dot lien.txt g.txt DEFINES "-DPUT=${sample}|g.txt" "-DLINK=g.txt|lien.txt" -DKEPT=g.txt
    "-DONLY=g.txt|lien.txt")
endif()

# Two arguments swapped: the old page is not read as the graph, nor is the
# graph file replaced by a page.
write_refusal(${outputs}/swapped.err --html g.txt "ce fichier n'est pas une page HTML")
add_folder_test(ShowGraph.RefusesToReplaceTheGraphFileWithAPage swapped STDERR ${outputs}/swapped.err STATUS 2
  ARGS page.html --html g.txt DEFINES "-DPUT=${sample}|g.txt|${old_page}|page.html" "-DKEPT=g.txt|page.html"
  "-DONLY=g.txt|page.html")
# Each kind over another: refused, the file as it was.
set(other_kinds
  SvgOverADot --svg ${data}/sample_from_0.dot g.dot "un dessin SVG" NEEDS_GRAPHVIZ
  PngOverAnSvg --png ${examples}/exemple.svg g.svg "une image PNG" NEEDS_GRAPHVIZ
  DotOverAPng --dot ${examples}/exemple_page.png g.png "un dessin DOT" ""
  PageOverAnSvg --html ${examples}/exemple.svg g.svg "une page HTML" ""
  DotOverAPage --dot ${old_page} page.html "un dessin DOT" "")
while(other_kinds)
  list(POP_FRONT other_kinds name option source file kind needs)
  write_refusal(${outputs}/${name}.err ${option} ${file} "ce fichier n'est pas ${kind}")
  add_folder_test(ShowGraph.RefusesToReplaceAFileOfAnotherKind${name} other_kind_${name} ${needs}
    STDERR ${outputs}/${name}.err STATUS 2
    ARGS ${option} ${file} exemple.txt DEFINES "-DPUT=${sample}|exemple.txt|${source}|${file}" -DKEPT=${file}
    "-DONLY=exemple.txt|${file}")
endwhile()

# A file of its own kind, or an empty one, is replaced, and nothing is left
# beside it.
set(old_files OfItsKind ${data}/boucle.dot ThatIsEmpty EMPTY)
while(old_files)
  list(POP_FRONT old_files name old)
  add_folder_test(ShowGraph.ReplacesADrawing${name} replaced_${name} STDOUT ${data}/sample_from_0.out
    ARGS --dot g.dot exemple.txt DEFINES "-DPUT=${sample}|exemple.txt|${old}|g.dot"
    "-DMADE=g.dot|${data}/sample_from_0.dot" "-DONLY=exemple.txt|g.dot")
endwhile()
add_folder_test(ShowGraph.ReplacesAnOldPage replaced_page STDOUT ${data}/sample_from_0.out
  ARGS --html page.html exemple.txt DEFINES "-DPUT=${sample}|exemple.txt|${old_page}|page.html"
  "-DONLY=exemple.txt|page.html")
set_tests_properties(ShowGraph.ReplacesAnOldPage PROPERTIES ENVIRONMENT
  "ASAN_OPTIONS=fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/graphviz_leaks.supp:print_suppressions=0")
# Two outputs that name one file: the second would replace the first.
write_refusal(${outputs}/twice.err --html a.dot "c'est aussi le fichier de --dot")
add_folder_test(ShowGraph.RefusesTwoOutputsInOneFile twice STDERR ${outputs}/twice.err STATUS 2
  ARGS --dot a.dot --html a.dot exemple.txt DEFINES "-DPUT=${sample}|exemple.txt" -DONLY=exemple.txt)

if(NOT CMAKE_CROSSCOMPILING)
  # A symbolic link, dangling or not, makes or replaces the file it leads to
  # and stays a link; two outputs through one dangling link are one file.
  add_folder_test(ShowGraph.MakesTheFileADanglingLinkLeadsTo dangling STDOUT ${data}/sample_from_0.out
    ARGS --dot l.dot exemple.txt DEFINES "-DPUT=${sample}|exemple.txt" "-DSYMLINK=t.dot|l.dot"
    "-DMADE=t.dot|${data}/sample_from_0.dot" "-DONLY=exemple.txt|l.dot|t.dot")
  write_refusal(${outputs}/dangling_twice.err --png la.svg "c'est aussi le fichier de --svg")
  add_folder_test(ShowGraph.RefusesTwoOutputsThroughADanglingLink dangling_twice NEEDS_GRAPHVIZ
    STDERR ${outputs}/dangling_twice.err STATUS 2 ARGS --svg a.svg --png la.svg exemple.txt
    DEFINES "-DPUT=${sample}|exemple.txt" "-DSYMLINK=a.svg|la.svg" "-DONLY=exemple.txt|la.svg")
  # A disk: refused, nothing written to it.
  write_refusal(${outputs}/block_device.err --dot disque
    "c'est un périphérique en mode bloc (un disque, une partition)")
  add_folder_test(ShowGraph.RefusesABlockDevice block_device STDERR ${outputs}/block_device.err STATUS 2
    ARGS --dot disque exemple.txt DEFINES "-DPUT=${sample}|exemple.txt" -DBLOCK_DEVICE=disque
    "-DONLY=exemple.txt|disque")
  # A file whose kind cannot be read could be a description file.
  write_refusal(${outputs}/write_only.err --dot g.dot
    "ce fichier ne peut pas être lu pour vérifier que c'est un dessin DOT (permission refusée)")
  add_folder_test(ShowGraph.RefusesAFileWhoseKindCannotBeRead write_only STDERR ${outputs}/write_only.err STATUS 2
    ARGS --dot g.dot exemple.txt DEFINES "-DPUT=${sample}|exemple.txt|${sample}|g.dot" -DWRITE_ONLY=g.dot
    -DKEPT=g.dot "-DONLY=exemple.txt|g.dot")
  set_tests_properties(ShowGraph.RefusesABlockDevice ShowGraph.RefusesAFileWhoseKindCannotBeRead PROPERTIES
    SKIP_REGULAR_EXPRESSION "SKIPPED:")
  # The longest names a file system takes, though the temporary file's is
  # longer.
  string(REPEAT g 240 long_name)
  add_folder_test(ShowGraph.WritesAFileOfALongName long_name STDOUT ${data}/sample_from_0.out
    ARGS --dot ${long_name}.dot exemple.txt DEFINES "-DPUT=${sample}|exemple.txt"
    "-DMADE=${long_name}.dot|${data}/sample_from_0.dot" "-DONLY=exemple.txt|${long_name}.dot")
  # A file size limit (ulimit -f) that the drawing passes: the old file kept,
  # nothing left beside it, the reason said, and the run goes on.
  find_program(GRAPHE_PRLIMIT prlimit DOC "util-linux's prlimit, which limits show_graph's memory in a test")
  file(WRITE ${outputs}/size_limit.err
    "show_graph : impossible d'écrire le fichier \"g.dot\" : fichier trop grand pour la limite de ce processus\n")
  add_folder_test(ShowGraph.KeepsTheOldFileAtTheFileSizeLimit size_limit STDOUT ${data}/sample_from_0.out
    STDERR ${outputs}/size_limit.err STATUS 2 ARGS --dot g.dot exemple.txt
    DEFINES "-DPUT=${sample}|exemple.txt|${data}/boucle.dot|g.dot" "-DWRAPPER=${GRAPHE_PRLIMIT}|--fsize=600"
    -DKEPT=g.dot "-DONLY=exemple.txt|g.dot")
  if(NOT GRAPHE_PRLIMIT)
    set_tests_properties(ShowGraph.KeepsTheOldFileAtTheFileSizeLimit PROPERTIES DISABLED TRUE)
  endif()
endif()

# A PNG whose vertices, scaled down to fit 4000 pixels, would not show is
# not drawn: refused in one line, the old picture kept, the rest of the run
# done. A vertex named by 28,000 characters, whose SVG is drawn at its size,
# would be a PNG of no pixels high.
set(one_vertex ${made}/one_vertex.txt)
file(WRITE ${one_vertex} "g 1 nb_arc 0 graphe FIN\n")
string(REPEAT "a" 28000 long_name)
file(WRITE ${made}/long_name.txt "0\t${long_name}\n")
unset(long_name)
file(WRITE ${outputs}/one_vertex.out
  " Nombre de sommet : 1\n Affichage Matrice Adj \n0 | \n Affichage Matrice Val \n-1 | \n Meilleurs chemin : 0 = 0\n")
set(png_too_small "le dessin est trop grand pour une image PNG de 4000 pixels de côté au plus, où ses sommets \
feraient moins de 3 pixels : des noms plus courts ou moins de sommets le feraient tenir, --svg le dessine à sa taille")
file(WRITE ${outputs}/long_name_png.err
  "show_graph : impossible de dessiner dans le fichier \"keep.png\" : ${png_too_small}\n")
add_folder_test(ShowGraph.RefusesAPngWhereALongNameLeavesNoPixel png_long_name NEEDS_GRAPHVIZ
  STDOUT ${outputs}/one_vertex.out STDERR ${outputs}/long_name_png.err STATUS 2
  ARGS --png keep.png --svg g.svg --noms noms.txt g.txt
  DEFINES "-DPUT=${one_vertex}|g.txt|${made}/long_name.txt|noms.txt|${examples}/exemple_page.png|keep.png"
  -DKEPT=keep.png "-DONLY=g.txt|noms.txt|keep.png|g.svg")
# The tree of a chain of 2400 vertices, 3999 pixels long and 1 high.
set(chain ${made}/chain2400.txt)
set(chain_out ${outputs}/chain2400.out)
if(NOT EXISTS ${chain})
  set(arcs "")
  set(costs " Nombre de sommet : 2400\n Meilleurs chemin : 0 = 0\n")
  foreach(v RANGE 1 2399)
    math(EXPR u "${v} - 1")
    string(APPEND arcs "${u} 1 ${v}\n")
    string(APPEND costs " Meilleurs chemin : ${v} = ${v}\n")
  endforeach()
  file(WRITE ${chain} "g 2400 nb_arc 2399 graphe\n${arcs}FIN\n")
  file(WRITE ${chain_out} "${costs}")
  unset(arcs)
  unset(costs)
endif()
file(WRITE ${outputs}/chain2400.err "show_graph : matrices non affichées (2400 sommets, plus de 2000)\n"
  "show_graph : impossible de dessiner dans le fichier \"arbre.png\" : ${png_too_small}\n")
add_folder_test(ShowGraph.RefusesAPngWhereALongChainLeavesNoPixel png_long_chain NEEDS_GRAPHVIZ
  STDOUT ${chain_out} STDERR ${outputs}/chain2400.err STATUS 2 ARGS --arbre --png arbre.png g.txt
  DEFINES "-DPUT=${chain}|g.txt" "-DONLY=g.txt")

if(EXISTS /dev/null AND NOT CMAKE_CROSSCOMPILING)
  # A device holds nothing to lose, and is written as ever.
  add_show_graph_test(ShowGraph.WritesADrawingToDevNull STDOUT ${data}/sample_from_0.out
    ARGS --dot /dev/null ${sample})
  # The file that standard output goes to would be replaced under the
  # results: refused. The test's standard output is the file OUTPUT of
  # expect_output.cmake.
  set(stdout_file ${CMAKE_CURRENT_BINARY_DIR}/ShowGraph_RefusesToWriteTheFileOfStandardOutput.out)
  write_refusal(${outputs}/standard_output.err --dot ${stdout_file} "c'est le fichier de la sortie standard")
  add_show_graph_test(ShowGraph.RefusesToWriteTheFileOfStandardOutput STDERR ${outputs}/standard_output.err
    STATUS 2 ARGS --dot ${stdout_file} ${sample})
endif()

# The memory a run can have, under a limit set by util-linux's prlimit: a
# graph whose best paths need more is refused before its first line, and a
# reading that runs out of memory all the same ends with one line, nothing
# on standard output. Not under the sanitizers, which take address space by
# the terabyte.
find_program(GRAPHE_PRLIMIT prlimit DOC "util-linux's prlimit, which limits show_graph's memory in a test")
set(memory_limited OFF)
if(GRAPHE_PRLIMIT AND NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(memory_limited ON)
endif()
# add_limited_test(NAME LIMIT INPUT STDERR): show_graph on INPUT under prlimit's LIMIT.
function(add_limited_test name limit input stderr)
  add_output_test(${name} ${GRAPHE_PRLIMIT} STDERR ${stderr} STATUS 2 ARGS ${limit} ${show_graph} ${input})
  if(NOT memory_limited)
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
  endif()
endfunction()
add_limited_test(ShowGraph.RefusesFirstAGraphBeyondItsAddressSpaceLimit --as=3000000000 ${data}/billion.txt
  ${data}/billion_address_space.err)
add_limited_test(ShowGraph.RefusesFirstAGraphBeyondItsDataLimit --data=3000000000 ${data}/billion.txt
  ${data}/billion_data.err)
# Two million arcs, 24 MB of them once read, under a limit of 20 MB.
set(many_arcs ${made}/many_arcs.txt)
if(NOT EXISTS ${many_arcs})
  string(REPEAT "0 1 1\n" 2000000 arcs)
  file(WRITE ${many_arcs} "g 3 nb_arc 2000000 graphe\n${arcs}FIN\n")
  unset(arcs)
endif()
add_limited_test(ShowGraph.SaysThatItsReadingRanOutOfMemory --as=20000000 ${many_arcs} ${data}/memory_short.err)
# A graph of 100,000 vertices and 300,000 arcs under limits from 12 MB to
# 68 MB: each run, of each kind, is refused before its first line or
# finishes, and the need it names is close to what it takes.
set(wheel ${made}/wheel_100000.txt)
add_test(NAME ShowGraph.MakesAWheelOf100000Vertices COMMAND wheel_graph 100000 ${wheel})
set_tests_properties(ShowGraph.MakesAWheelOf100000Vertices PROPERTIES FIXTURES_SETUP wheel)
foreach(row IN ITEMS "ByDefault;" "WithThePaths;--chemins" "WithThePasses;--etapes=liste" "WithTheExactCosts;--bellman-ford")
  list(GET row 0 name)
  list(SUBLIST row 1 -1 args)
  add_test(NAME ShowGraph.RefusesFirstOrFinishesUnderAnyLimit${name}
    COMMAND ${CMAKE_COMMAND} -DPRLIMIT=${GRAPHE_PRLIMIT} -DPROGRAM=${show_graph} "-DARGS=${args}" -DINPUT=${wheel}
      -DFROM=12 -DTO=68 -DSTEP=4 -DOUTPUT=${made}/memory_window_${name}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_memory_window.cmake)
  set_tests_properties(ShowGraph.RefusesFirstOrFinishesUnderAnyLimit${name} PROPERTIES FIXTURES_REQUIRED wheel)
  if(NOT memory_limited)
    set_tests_properties(ShowGraph.RefusesFirstOrFinishesUnderAnyLimit${name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# --bellman-ford on a terminal: the progress line names the exact costs.
add_test(NAME ShowGraph.ShowsTheProgressOfTheExactCosts
  COMMAND ${CMAKE_COMMAND} -DSCRIPT_PROGRAM=${GRAPHE_SCRIPT} -DPROGRAM=${show_graph} "-DARGS=--bellman-ford;-"
          -DINPUT=${data}/negatif.txt -DPAUSE=1.5 -DERROR_TO=terminal -DOUTPUT_TO=file -DPROGRESS=ON -DSTATUS=0
          -DEXPECTED=${data}/negatif_exact.out -DEXPECTED_ERROR=${data}/negatif_stdin.err
          "-DDRAWN=calcul des coûts exacts…" -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/exact_costs_progress.out
          -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_terminal.cmake)
set_tests_properties(ShowGraph.ShowsTheProgressOfTheExactCosts PROPERTIES ENVIRONMENT SHELL=/bin/sh)
if(NOT script_is_util_linux)
  set_tests_properties(ShowGraph.ShowsTheProgressOfTheExactCosts PROPERTIES DISABLED TRUE)
endif()
