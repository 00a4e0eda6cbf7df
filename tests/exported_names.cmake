# Installs the build tree BUILD_DIR into a prefix under WORK and checks with
# NM that the installed library defines no external symbol but the module's
# own: the public names of HEADER (its functions, records and constants) and
# the names in namespace graphe_internal. A caller's own push, pop or
# print_line can then never clash with the library's.
#
# A defined external symbol is one that nm lists as defined with external
# linkage (strong, weak or unique): one a program linking the library could
# bind to. Two kinds come from the toolchain, not from the module's source,
# and are allowed:
# - weak or unique instantiations of the standard library's templates (names
#   in std or __gnu_cxx), which every object using them emits and the linker
#   folds into one;
# - names no C++ declaration can have, reserved ones (`__x`, `_X`) or ones
#   holding a '.', such as the C++ runtime's DW.ref.__gxx_personality_v0.
# A name is judged by the outermost scope of its mangled form, so that the
# members, type information and guard variables of a public record pass, and
# a helper in the global namespace, a template's instantiation included, does
# not.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status)
  message(FATAL_ERROR "install failed:\n${out}")
endif()
file(GLOB_RECURSE libraries ${WORK}/prefix/*graphe_module.a ${WORK}/prefix/*graphe_module.so)
if(NOT libraries)
  message(FATAL_ERROR "no graphe_module library installed under ${WORK}/prefix")
endif()

# The public names: every function declared and every record, enumeration and
# constant defined at the start of a line of the header.
file(READ ${HEADER} header)
string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_:<>]* [*&]*[A-Za-z_][A-Za-z0-9_]*\\(" functions "${header}")
string(REGEX MATCHALL "\n(struct|enum class) [A-Za-z_][A-Za-z0-9_]*" records "${header}")
string(REGEX MATCHALL "\ninline constexpr [A-Za-z0-9_:]+ [A-Za-z_][A-Za-z0-9_]*" constants "${header}")
set(public)
foreach(declaration IN LISTS functions records constants)
  string(REGEX REPLACE "\\($" "" declaration "${declaration}")
  string(REGEX REPLACE ".*[ *&]" "" name "${declaration}")
  list(APPEND public ${name})
endforeach()
foreach(name lecture djikstra graphe)
  if(NOT name IN_LIST public)
    message(FATAL_ERROR "${name} not found among the public names read from ${HEADER}: ${public}")
  endif()
endforeach()

# The outermost scope of a mangled name: after the prefixes of virtual tables,
# type information, guard variables and local entities, an optional nested
# name with its qualifiers, then a standard abbreviation or a length and an
# identifier. Empty if the name is not mangled or starts otherwise (an
# operator at global scope, for instance).
function(outer_scope symbol result)
  set(${result} "" PARENT_SCOPE)
  if(NOT symbol MATCHES "^_Z(T[VISTHW]|G[VR]|Z)?N?[rVKRO]*(St|S[absiod]|[0-9]+)")
    return()
  endif()
  set(head "${CMAKE_MATCH_0}")
  set(scope "${CMAKE_MATCH_2}")
  if(scope MATCHES "^S")
    set(${result} std PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${head}" at)
  string(SUBSTRING "${symbol}" ${at} ${scope} name)
  set(${result} "${name}" PARENT_SCOPE)
endfunction()

set(foreign)
set(seen_public OFF)
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${NM} --extern-only --defined-only ${library}
    RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE error)
  if(status)
    message(FATAL_ERROR "${NM} failed on ${library}:\n${error}")
  endif()
  # Lines "address type name"; object headers and blank lines have no type.
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-fA-F]* ([A-Za-z]) (.+)$")
      continue()
    endif()
    set(type "${CMAKE_MATCH_1}")
    set(symbol "${CMAKE_MATCH_2}")
    outer_scope("${symbol}" scope)
    if(scope STREQUAL "")
      if(NOT symbol MATCHES "^_Z" AND (symbol MATCHES "^(__|_[A-Z])" OR symbol MATCHES "[.]"))
        continue()
      endif()
    elseif(scope STREQUAL "graphe_internal")
      continue()
    elseif(scope IN_LIST public)
      if(scope STREQUAL "lecture")
        set(seen_public ON)
      endif()
      continue()
    elseif((scope STREQUAL "std" OR scope STREQUAL "__gnu_cxx") AND type MATCHES "^[WVu]$")
      continue()
    endif()
    list(APPEND foreign "${type} ${symbol}")
  endforeach()
endforeach()

if(NOT seen_public)
  message(FATAL_ERROR "lecture() not found among the symbols nm lists in ${libraries}")
endif()
if(foreign)
  list(REMOVE_DUPLICATES foreign)
  list(JOIN foreign "\n" text)
  message(FATAL_ERROR "the installed library defines names outside the module's own:\n${text}")
endif()
list(LENGTH public count)
message(STATUS "checked ${libraries}: only the ${count} public names and graphe_internal")
