# graphe_gtest_program(TARGET [PROPERTIES name value ...]): the tests of a
# GoogleTest program. Natively each test is a test of CTest's own, found in
# the program and run and reported alone. Under an emulator (wine, for the
# Windows builds) the program is one test that runs all of its own: wine
# takes seconds to start a program, which hundreds of tests started one by
# one, and their discovery at build time, would pay each time.
include(GoogleTest)
function(graphe_gtest_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    # The whole program's time: the sum of its tests' under the emulator.
    set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES} TIMEOUT 1800)
  else()
    if(arg_PROPERTIES)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${arg_PROPERTIES})
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()
