# Runs PROGRAM with the ;-separated ARGS and its standard output on
# /dev/full, where every write fails, and checks its exit status against
# STATUS and its standard error against the file EXPECTED_ERROR, byte for
# byte.
#   cmake -DPROGRAM=... -DARGS=... -DSTATUS=2 -DEXPECTED_ERROR=... -DOUTPUT=... -P expect_lost_output.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} OUTPUT_FILE /dev/full ERROR_FILE ${OUTPUT}.err RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} >/dev/full: exit status ${status}, expected ${STATUS}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}.err ${EXPECTED_ERROR} RESULT_VARIABLE differs)
if(differs)
  file(READ ${OUTPUT}.err got)
  file(READ ${EXPECTED_ERROR} want)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} >/dev/full: standard error differs\n--- got:\n${got}\n--- want:\n${want}")
endif()
