# Runs PROGRAM with the ;-separated ARGS and checks that its standard output
# equals the file EXPECTED byte for byte and that it exits with STATUS.
#   cmake -DPROGRAM=... -DARGS=... -DEXPECTED=... -DSTATUS=0 -DOUTPUT=... -P expect_output.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit status ${status}, expected ${STATUS}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  file(READ ${OUTPUT} got HEX)
  file(READ ${EXPECTED} want HEX)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: output differs\n got:  ${got}\n want: ${want}")
endif()
