# Makes graphe.html from its shell SHELL, putting in whole, where the shell
# names them and in this order, its style STYLE (@STYLE@), the graph it
# opens on SAMPLE (@SAMPLE@), Graphviz VIZ
# (@VIZ@), the module MODULE (@MODULE@: emscripten's JavaScript with its
# WebAssembly inside) and its script SCRIPT (@SCRIPT@). The shell is cut at
# each name in turn, so that no part's text is read for another's name. A
# part that holds "</script" or "</style" would end its element early: refused.
file(READ ${SHELL} rest)
set(page "")
foreach(part IN ITEMS STYLE SAMPLE VIZ MODULE SCRIPT)
  string(FIND "${rest}" "@${part}@" at)
  if(at LESS 0)
    message(FATAL_ERROR "graphe.html: ${SHELL} lacks @${part}@, or has it out of order")
  endif()
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "@${part}@" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  file(READ ${${part}} text)
  string(TOLOWER "${text}" lower)
  if(lower MATCHES "</(script|style)")
    message(FATAL_ERROR "graphe.html: ${${part}} holds an end of element, which would end it early in the page")
  endif()
  string(APPEND page "${before}${text}")
endforeach()
file(WRITE ${OUTPUT}.new "${page}${rest}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
