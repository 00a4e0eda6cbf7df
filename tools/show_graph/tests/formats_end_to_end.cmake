# show_graph on the other formats end to end: a table of roads (CSV) and a
# DIMACS graph with its coordinates give the module's lines of the same graph
# as a description file, byte for byte; their mistakes, each at its place;
# the graph written back as a description file and its names file, which
# read back into the same run. Included by CMakeLists.txt after
# end_to_end.cmake, whose add_show_graph_test(), add_show_graph_rows(),
# `data` and `made` it uses.

# The same towns and roads in the three formats (routes.csv numbers its towns
# by their first appearance, routes.gr from 1): the same lines.
add_show_graph_rows(ShowGraph.PrintsTheSameLinesOfTheRoadsRead
  "AsADescriptionFile routes.txt"
  "AsATableOfRoads routes.csv"
  "AsADimacsGraph routes.gr"
  "AsATableOfRoadsNamedByItsFormat --format csv ${made}/routes_csv.txt"
  COMMON DIRECTORY ${data} STDOUT ${data}/routes.out ARGS)
configure_file(${data}/routes.csv ${made}/routes_csv.txt COPYONLY)
add_show_graph_rows(ShowGraph.PrintsTheSameLinesOfTheRoadsFromMarseilleRead
  "AsADescriptionFile routes.txt 3"
  "AsATableOfRoads routes.csv 3"
  "AsADimacsGraph routes.gr 3"
  COMMON DIRECTORY ${data} STDOUT ${data}/routes_from_3.out ARGS)
add_show_graph_test(ShowGraph.ReadsADimacsGraphFromStandardInput INPUT ${data}/routes.gr STDOUT ${data}/routes.out
  ARGS --format dimacs -)
add_show_graph_test(ShowGraph.NamesTheTownsOfATableOfRoadsInThePaths DIRECTORY ${data}
  STDOUT ${data}/routes_paths.out ARGS --chemins routes.csv 3)

# Their mistakes, under --verifier and in a run, which refuses the file.
add_show_graph_test(ShowGraph.ChecksATableOfRoads DIRECTORY ${data} STDOUT ${data}/routes_fautes_check.out STATUS 1
  ARGS --verifier routes_fautes.csv)
add_show_graph_test(ShowGraph.RefusesATableOfRoadsWithMistakes DIRECTORY ${data} STDERR ${data}/routes_fautes.err
  STATUS 2 ARGS routes_fautes.csv)
add_show_graph_test(ShowGraph.ChecksADimacsGraph DIRECTORY ${data} STDOUT ${data}/routes_fautes_gr_check.out STATUS 1
  ARGS --verifier routes_fautes.gr)
add_show_graph_test(ShowGraph.RefusesADimacsGraphWithMistakes DIRECTORY ${data} STDERR ${data}/routes_fautes_gr.err
  STATUS 2 ARGS routes_fautes.gr)
add_show_graph_test(ShowGraph.ChecksTheCoordinatesOfADimacsGraph DIRECTORY ${data}
  STDOUT ${data}/places_fautes_check.out STATUS 1 ARGS --verifier --coordonnees places_fautes.co routes.gr)
add_show_graph_test(ShowGraph.RefusesADimacsGraphWithWrongCoordinates DIRECTORY ${data}
  STDERR ${data}/places_fautes.err STATUS 2 ARGS --coordonnees places_fautes.co routes.gr)
add_show_graph_test(ShowGraph.RefusesMissingCoordinates DIRECTORY ${data} STDERR ${data}/places_missing.err
  STATUS 2 ARGS --coordonnees nulle_part.co routes.gr)

# Options that do not go with the format read, or name none.
add_show_graph_test(ShowGraph.RefusesCoordinatesWithoutADimacsGraph DIRECTORY ${data} STDERR ${data}/places_not_dimacs.err STATUS 2
  ARGS --coordonnees routes.co routes.csv)
add_show_graph_test(ShowGraph.RefusesNamesForATableOfRoads DIRECTORY ${data} STDERR ${data}/names_with_csv.err STATUS 2
  ARGS --noms routes.csv routes.csv)
add_show_graph_test(ShowGraph.RefusesNamesForADimacsGraph DIRECTORY ${data} STDERR ${data}/names_with_dimacs.err STATUS 2
  ARGS --noms x.txt routes.gr)
add_show_graph_test(ShowGraph.RefusesAnUnknownFormat DIRECTORY ${data} STDERR ${data}/format_unknown.err STATUS 2
  ARGS --format xml routes.csv)
add_show_graph_test(ShowGraph.RefusesAFormatWithoutItsName DIRECTORY ${data} STDERR ${data}/format_missing.err STATUS 2
  ARGS routes.csv --format)
add_show_graph_test(ShowGraph.RefusesAnExportOverAnotherKindOfFile DIRECTORY ${data} STDERR ${data}/export_over_graph.err STATUS 2
  ARGS --exporter routes.gr routes.csv)
add_show_graph_test(ShowGraph.RefusesAnExportOverTheFileRead DIRECTORY ${data} STDERR ${data}/export_over_input.err STATUS 2
  ARGS --exporter routes.txt routes.txt)

# --exporter: the description file and the names file that read back into
# the same run, byte for byte.
function(add_export_test name exported names_expected)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ARGS;AGAIN_ARGS")
  string(MAKE_C_IDENTIFIER "${name}" output_name)
  set(names_made "")
  if(names_expected)
    string(REGEX REPLACE "\\.txt$" "_noms.txt" names_made "${made}/${exported}")
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DPROGRAM=${show_graph}
            "-DARGS=${arg_ARGS};--exporter;${made}/${exported}" "-DAGAIN_ARGS=${arg_AGAIN_ARGS}"
            -DEXPORTED=${made}/${exported} -DEXPORTED_EXPECTED=${data}/${exported}
            -DNAMES=${names_made} -DNAMES_EXPECTED=${names_expected}
            -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${output_name}.out -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_export.cmake
    WORKING_DIRECTORY ${data})
endfunction()
add_export_test(ShowGraph.ExportsATableOfRoadsAndItsTowns routes_export.txt ${data}/routes_export_noms.txt
  ARGS --chemins routes.csv 3 AGAIN_ARGS --chemins --noms ${made}/routes_export_noms.txt ${made}/routes_export.txt 3)
add_export_test(ShowGraph.ExportsADimacsGraphAndItsPlaces routes_gr_export.txt ${data}/routes_gr_export_noms.txt
  ARGS --chemins routes.gr AGAIN_ARGS --chemins --noms ${made}/routes_gr_export_noms.txt ${made}/routes_gr_export.txt)
add_export_test(ShowGraph.ExportsADescriptionFile fautes_export.txt ""
  ARGS ${examples}/fautes.txt AGAIN_ARGS ${made}/fautes_export.txt)
