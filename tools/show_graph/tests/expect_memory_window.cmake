# show_graph under address space limits around what a run takes: at each
# limit the run is refused before its first line (status 2, nothing on
# standard output, its last line on standard error: the limit named, with the
# run's need, or "mémoire insuffisante" where the passes themselves do not
# fit), or it finishes with the output of a run without a limit. A need
# named exactly is within 25 % of the lowest limit the run finished under.
#   cmake -DPRLIMIT=... -DPROGRAM=... -DINPUT=... "-DARGS=..." -DFROM=MB -DTO=MB -DSTEP=MB -DOUTPUT=...
#         -P expect_memory_window.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} ${INPUT} OUTPUT_FILE ${OUTPUT}.whole ERROR_QUIET RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ${INPUT} without a limit: exit status ${status}")
endif()
file(READ ${OUTPUT}.whole whole)
set(lowest_finished "")
set(figures "")
foreach(limit RANGE ${FROM} ${TO} ${STEP})
  execute_process(COMMAND ${PRLIMIT} --as=${limit}000000 ${PROGRAM} ${ARGS} ${INPUT}
    OUTPUT_FILE ${OUTPUT}.out ERROR_VARIABLE error RESULT_VARIABLE status)
  file(READ ${OUTPUT}.out out)
  if(status STREQUAL "0")
    if(NOT out STREQUAL whole)
      message(FATAL_ERROR "under ${limit} MB the run finished with another output than without a limit")
    endif()
    if(lowest_finished STREQUAL "")
      set(lowest_finished ${limit})
    endif()
  elseif(status STREQUAL "2" AND out STREQUAL "")
    # The refusal is the last line, after the check's summary where the file has findings.
    string(REGEX MATCH "[^\n]*\n$" error "${error}")
    set(named "^show_graph : graphe trop grand pour la limite d'espace d'adressage de ce processus : l'exécution demande (au moins )?([0-9]+) Mo \\([0-9]+ sommets, [0-9]+ arcs\\)\n$")
    if(error MATCHES "${named}")
      if(NOT CMAKE_MATCH_1)
        list(APPEND figures ${CMAKE_MATCH_2})
      endif()
    elseif(NOT error STREQUAL "show_graph : mémoire insuffisante pour ce graphe\n")
      message(FATAL_ERROR "under ${limit} MB the run was refused with: ${error}")
    endif()
    if(NOT lowest_finished STREQUAL "")
      message(FATAL_ERROR "under ${limit} MB the run was refused, though it finished under ${lowest_finished} MB")
    endif()
  else()
    string(LENGTH "${out}" printed)
    message(FATAL_ERROR "under ${limit} MB: exit status ${status} after ${printed} bytes on standard output: ${error}")
  endif()
endforeach()
if(lowest_finished STREQUAL "" OR figures STREQUAL "")
  message(FATAL_ERROR "the limits ${FROM} to ${TO} MB hold no refusal and no finished run: figures '${figures}', "
    "finished from '${lowest_finished}'")
endif()
foreach(figure IN LISTS figures)
  math(EXPR low "${lowest_finished} * 75 / 100")
  math(EXPR high "${lowest_finished} * 125 / 100")
  if(figure LESS low OR figure GREATER high)
    message(FATAL_ERROR "a refusal named ${figure} MB, the run finished from ${lowest_finished} MB")
  endif()
endforeach()
