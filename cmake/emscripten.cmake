# Build to WebAssembly with Debian's emscripten (package emscripten), for the
# workshop's page, graphe.html:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake ...
# Debian's emscripten runs its JavaScript tools with the system's Node.js and
# looks for their modules (acorn) where Debian keeps them, in the nodejs
# package's share/nodejs folder, which NODE_PATH names for each link.
#
# Where emscripten is missing the project configures with the build
# machine's compiler, GRAPHE_NO_EMSCRIPTEN set, and builds nothing, after
# saying so in one line, as it does where Graphviz is missing.
find_program(GRAPHE_EM_CONFIG em-config DOC "emscripten's em-config, which names the folder of its CMake files")
if(NOT GRAPHE_EM_CONFIG)
  set(GRAPHE_NO_EMSCRIPTEN ON)
  return()
endif()
execute_process(COMMAND ${GRAPHE_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE graphe_emscripten_root
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${graphe_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
find_path(GRAPHE_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder of Debian's JavaScript modules, where emscripten's tools find acorn")
if(GRAPHE_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${GRAPHE_NODE_MODULES})
endif()
