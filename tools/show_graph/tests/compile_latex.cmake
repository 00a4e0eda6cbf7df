# Compiles, in a folder of its own, the LaTeX form of the passes of
# show_graph (--etapes=latex, with the names of NAMES if given) wrapped in
# the smallest document that its first comment asks for: one that loads
# booktabs, and \usepackage[T1]{fontenc} where the comment says so, compiled
# by pdflatex; or, where it asks for lualatex, fontspec with the font FONT,
# compiled by LUALATEX. Fails unless the comment asks for what NEED says
# (plain, t1 or unicode) and the engine makes the PDF without an error, a
# character that the font lacks counting as one (\tracinglostchars=3).
#   cmake -DPROGRAM=... -DINPUT=... [-DNAMES=...] -DNEED=... -DPDFLATEX=... [-DLUALATEX=... -DFONT=...]
#         -DFOLDER=... -P compile_latex.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(names "")
if(NAMES)
  set(names --noms ${NAMES})
endif()
execute_process(COMMAND ${PROGRAM} --etapes=latex ${names} ${INPUT} OUTPUT_VARIABLE table ERROR_QUIET
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} --etapes=latex ${names} ${INPUT}: exit status ${status}")
endif()
string(REGEX MATCH "^[^\n]*" comment "${table}")
set(preamble "\\usepackage{booktabs}\n")
set(engine ${PDFLATEX})
if(comment MATCHES "lualatex")
  set(asked unicode)
  string(APPEND preamble "\\usepackage{fontspec}\n\\setmainfont{${FONT}}\n")
  set(engine ${LUALATEX})
elseif(comment MATCHES "usepackage\\[T1\\]\\{fontenc\\}")
  set(asked t1)
  string(APPEND preamble "\\usepackage[T1]{fontenc}\n")
else()
  set(asked plain)
endif()
if(NOT asked STREQUAL NEED)
  message(FATAL_ERROR "the first comment asks for ${asked}, not ${NEED}: ${comment}")
endif()
file(WRITE ${FOLDER}/etapes.tex
  "\\documentclass{article}\n${preamble}\\tracinglostchars=3\n\\begin{document}\n${table}\\end{document}\n")
execute_process(COMMAND ${engine} -interaction=nonstopmode -halt-on-error etapes.tex
  WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT EXISTS ${FOLDER}/etapes.pdf)
  message(FATAL_ERROR "${engine} etapes.tex in ${FOLDER}: exit status ${status}\n${log}")
endif()
