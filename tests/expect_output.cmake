# Runs PROGRAM with the ;-separated ARGS and checks its exit status against
# STATUS, its standard output against the file EXPECTED, and its standard
# error against the file EXPECTED_ERROR, byte for byte. An EXPECTED or
# EXPECTED_ERROR left unset means that stream must stay empty. EMULATOR, if
# set, is the ;-separated command that runs PROGRAM (wine for a Windows build).
# CRLF=ON compares each LF of the expected files as CR LF, the bytes a
# text-mode stream writes for a line end on Windows.
#   cmake -DPROGRAM=... -DARGS=... -DEXPECTED=... -DSTATUS=0 -DOUTPUT=... -P expect_output.cmake
# INPUT, if set, is the file PROGRAM reads on its standard input; PIPE_FROM,
# if set, a file whose bytes reach it through a pipe.
set(input "")
if(INPUT)
  set(input INPUT_FILE ${INPUT})
endif()
set(feed "")
if(PIPE_FROM)
  set(feed COMMAND ${CMAKE_COMMAND} -E cat ${PIPE_FROM})
endif()
execute_process(${feed} COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} ${input} OUTPUT_FILE ${OUTPUT} ERROR_FILE ${OUTPUT}.err
  RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: exit status ${status}, expected ${STATUS}")
endif()

function(expect_same what got want)
  if(want AND CRLF)
    file(READ ${want} want_text)
    string(REPLACE "\n" "\r\n" want_text "${want_text}")
    file(WRITE ${got}.crlf "${want_text}")
    set(want ${got}.crlf)
  endif()
  if(want)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${got} ${want} RESULT_VARIABLE differs)
  else()
    file(SIZE ${got} size)
    set(differs ${size})
  endif()
  if(differs)
    file(READ ${got} got_text)
    set(want_text "")
    if(want)
      file(READ ${want} want_text)
    endif()
    message(FATAL_ERROR "${PROGRAM} ${ARGS}: ${what} differs\n--- got:\n${got_text}\n--- want:\n${want_text}")
  endif()
endfunction()

expect_same("standard output" ${OUTPUT} "${EXPECTED}")
expect_same("standard error" ${OUTPUT}.err "${EXPECTED_ERROR}")
