# show_graph_page_assets(TARGET): the style sheet and the script of the page
# that --html writes, page.css and page.js beside this file, put into TARGET
# as raw strings (page_style(), page_script()). They are files of their own,
# which read and lint as CSS and JavaScript; their text must not hold the
# end of the raw string, nor an end of the element that holds them in the
# page. Both show_graph and the workshop's page build them so.
function(show_graph_page_assets target)
  set(page_style_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page.css)
  set(page_script_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page.js)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_style_file} ${page_script_file})
  file(READ ${page_style_file} PAGE_STYLE)
  file(READ ${page_script_file} PAGE_SCRIPT)
  foreach(asset IN ITEMS PAGE_STYLE PAGE_SCRIPT)
    if("${${asset}}" MATCHES "\\)page_asset\"|</")
      message(FATAL_ERROR "show_graph: ${asset} holds )page_asset\" or </, which would end it early in the page")
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page_assets.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/page_assets.cpp
    @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/page_assets.cpp)
endfunction()
