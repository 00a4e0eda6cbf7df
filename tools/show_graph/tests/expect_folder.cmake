# Runs PROGRAM as expect_output.cmake does, with the same variables, in the
# folder FOLDER that it fills first, and checks what the folder holds after
# the run. Each list is |-separated, as a ; would split the argument that
# gives it.
#   PUT    pairs SOURCE NAME: before the run FOLDER holds these files alone,
#          each NAME a copy of SOURCE (EMPTY for an empty file)
#   LINK   pairs NAME OTHER: OTHER made a hard link to NAME, after PUT
#   SYMLINK pairs TARGET NAME: NAME made a symbolic link to TARGET, after PUT,
#          which must still be a link after the run
#   BLOCK_DEVICE  a NAME made a block device of major number 240, which is
#          kept for local use and no driver has, so that a write to it fails
#          and reaches no disk; the test is skipped where mknod cannot make it
#   WRITE_ONLY  a NAME of PUT that the program may write but not read: mode
#          200; where the test runs as root, whom no mode stops, NAME and
#          FOLDER are given to nobody and the program runs as nobody
#          (util-linux's setpriv)
#   WRAPPER the command that runs PROGRAM, util-linux's prlimit for instance
#   KEPT   NAMEs of PUT that must hold after the run what they were given,
#          byte for byte
#   MADE   pairs NAME EXPECTED: NAME equals the file EXPECTED, byte for byte
#   ONLY   all the names FOLDER holds after the run, so that no temporary
#          file is left behind
#   cmake -DPROGRAM=... -DARGS=... -DFOLDER=... -DPUT=... -DKEPT=... -DONLY=... -P expect_folder.cmake
foreach(list IN ITEMS PUT LINK SYMLINK KEPT MADE ONLY WRAPPER)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(GLOB left LIST_DIRECTORIES true ${FOLDER}/* ${FOLDER}/.*)
if(left)
  file(REMOVE_RECURSE ${left})
endif()
file(MAKE_DIRECTORY ${FOLDER})
set(put ${PUT})
while(put)
  list(POP_FRONT put source name)
  if(source STREQUAL "EMPTY")
    set(source ${FOLDER}.empty)
    file(WRITE ${source} "")
  endif()
  configure_file(${source} ${FOLDER}/${name} COPYONLY)
  set(source_of_${name} ${source})
endwhile()
set(link ${LINK})
while(link)
  list(POP_FRONT link name other)
  file(CREATE_LINK ${FOLDER}/${name} ${FOLDER}/${other})
endwhile()

set(symlink ${SYMLINK})
while(symlink)
  list(POP_FRONT symlink target name)
  file(CREATE_LINK ${target} ${FOLDER}/${name} SYMBOLIC)
endwhile()
# A test skipped says so in a line that its SKIP_REGULAR_EXPRESSION matches.
if(BLOCK_DEVICE)
  execute_process(COMMAND mknod ${FOLDER}/${BLOCK_DEVICE} b 240 0 RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message("SKIPPED: mknod cannot make a block device here")
    return()
  endif()
endif()
if(WRITE_ONLY)
  file(CHMOD ${FOLDER}/${WRITE_ONLY} PERMISSIONS OWNER_WRITE)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    find_program(setpriv setpriv)
    if(NOT setpriv)
      message("SKIPPED: no setpriv to run the program as nobody, whom a mode stops")
      return()
    endif()
    execute_process(COMMAND chown nobody ${FOLDER} ${FOLDER}/${WRITE_ONLY})
    list(PREPEND WRAPPER ${setpriv} --reuid=nobody --regid=nogroup --clear-groups)
  endif()
endif()
list(PREPEND EMULATOR ${WRAPPER})

include(${EXPECT_OUTPUT})
if(WRITE_ONLY AND EXISTS ${FOLDER}/${WRITE_ONLY})
  file(CHMOD ${FOLDER}/${WRITE_ONLY} PERMISSIONS OWNER_READ OWNER_WRITE)
endif()

function(fail_on what)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}: ${what}")
endfunction()

function(expect_equal file expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${expected} RESULT_VARIABLE differs)
  if(differs)
    set(got "(none)")
    if(EXISTS ${file})
      file(READ ${file} got)
    endif()
    file(READ ${expected} want)
    fail_on("${file} differs from ${expected}\n--- got:\n${got}\n--- want:\n${want}")
  endif()
endfunction()

set(symlink ${SYMLINK})
while(symlink)
  list(POP_FRONT symlink target name)
  if(NOT IS_SYMLINK ${FOLDER}/${name})
    fail_on("${FOLDER}/${name} is no longer a symbolic link")
  endif()
endwhile()
foreach(name IN LISTS KEPT)
  expect_equal(${FOLDER}/${name} ${source_of_${name}})
endforeach()
set(made ${MADE})
while(made)
  list(POP_FRONT made name expected)
  expect_equal(${FOLDER}/${name} ${expected})
endwhile()
file(GLOB held RELATIVE ${FOLDER} LIST_DIRECTORIES true ${FOLDER}/* ${FOLDER}/.*)
list(SORT held)
set(only ${ONLY})
list(SORT only)
if(NOT held STREQUAL only)
  fail_on("${FOLDER} holds \"${held}\", expected \"${only}\"")
endif()
