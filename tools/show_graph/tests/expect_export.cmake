# Runs PROGRAM with ARGS, which ask for --exporter EXPORTED, then again with
# AGAIN_ARGS, which read the file exported (and its names file), in the
# current folder, and checks that both succeed, that EXPORTED equals
# EXPORTED_EXPECTED and, if set, that the names file NAMES equals
# NAMES_EXPECTED, byte for byte, and that both runs print the same standard
# output: the graph read back is the graph that was read.
# EMULATOR, if set, runs PROGRAM (wine for a Windows build).
#   cmake -DPROGRAM=... -DARGS=... -DAGAIN_ARGS=... -DEXPORTED=... -DEXPORTED_EXPECTED=... -DOUTPUT=...
#         [-DNAMES=... -DNAMES_EXPECTED=...] -P expect_export.cmake
file(REMOVE ${EXPORTED} ${NAMES})
foreach(run IN ITEMS first again)
  set(args ${ARGS})
  if(run STREQUAL again)
    set(args ${AGAIN_ARGS})
  endif()
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args} OUTPUT_FILE ${OUTPUT}.${run} ERROR_VARIABLE said
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${args}: exit status ${status}, expected 0\n${said}")
  endif()
  file(READ ${OUTPUT}.${run} output_${run})
endforeach()
foreach(pair IN ITEMS "EXPORTED;EXPORTED_EXPECTED" "NAMES;NAMES_EXPECTED")
  list(GET pair 0 made)
  list(GET pair 1 expected)
  if(NOT ${made})
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${${made}} ${${expected}} RESULT_VARIABLE differs)
  if(differs)
    file(READ ${${made}} got)
    file(READ ${${expected}} want)
    message(FATAL_ERROR "${PROGRAM} ${ARGS}: ${${made}} differs\n--- got:\n${got}\n--- want:\n${want}")
  endif()
endforeach()
if(NOT output_again STREQUAL output_first)
  message(FATAL_ERROR "${PROGRAM} ${AGAIN_ARGS}: standard output differs from that of ${ARGS}\n"
                      "--- read back:\n${output_again}\n--- read first:\n${output_first}")
endif()
