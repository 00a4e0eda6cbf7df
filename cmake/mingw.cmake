# Shared part of the cross builds for Windows with Debian's mingw-w64
# compilers, included by mingw-i686.cmake and mingw-x86_64.cmake once they
# have set MINGW_TRIPLE (the compilers' prefix, such as x86_64-w64-mingw32)
# and MINGW_WINE_SEARCH (the find_program arguments that find a wine able to
# run the result).
set(CMAKE_SYSTEM_NAME Windows)

# The posix threading variant: GoogleTest's headers use std::mutex and
# std::condition_variable, which the libstdc++ of GCC 12's win32 variant
# lacks along with the rest of <thread> and <mutex>.
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's own tree only; programs run
# during the build come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static executables need none of the compiler's DLLs (libstdc++, libgcc,
# libwinpthread) beside them, on Windows or under wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CTest and gtest_discover_tests start the .exe files through wine. WINEDEBUG
# quiets wine's own diagnostics, which would otherwise mix with the programs'
# standard error; WINEPREFIX and the rest of wine's settings come from the
# environment. Without a wine found, CTest tries to start the .exe files
# directly and reports them as failures.
find_program(GRAPHE_WINE ${MINGW_WINE_SEARCH} DOC "The wine program that runs the tests of this Windows build")
if(GRAPHE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all ${GRAPHE_WINE})
endif()

# The build machine may have no wine able to run these programs (wine32 for
# a 32-bit build): the test list is made when CTest runs rather than after
# each link.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
