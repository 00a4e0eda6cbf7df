# Installs the build tree BUILD_DIR into a prefix under WORK, builds the
# consumer project of tests/package against it with the same compiler and
# flags, runs it on SAMPLE and compares its output with EXPECTED.
file(REMOVE_RECURSE ${WORK})
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status)
    message(FATAL_ERROR "${ARGV}\n${out}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${WORK}/prefix
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/build)
execute_process(COMMAND ${WORK}/build/consumer ${SAMPLE} OUTPUT_VARIABLE out RESULT_VARIABLE status)
file(READ ${EXPECTED} want)
if(status OR NOT out STREQUAL want)
  message(FATAL_ERROR "consumer exit status ${status}\n--- got:\n${out}\n--- want:\n${want}")
endif()
