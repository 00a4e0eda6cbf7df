# Ties as an exam's key writes them, end to end, byte for byte: on a graph
# whose first choice is between two vertices of cost 2, every form of the
# passes names the other beside the one the rule takes, and its legend says
# how. Included by CMakeLists.txt after end_to_end.cmake, whose
# add_show_graph_test() and `data` it uses.
foreach(row IN ITEMS "Table;--etapes;egalite_steps.out" "List;--etapes=liste;egalite_steps_list.out"
                     "Csv;--etapes=csv;egalite_steps.csv" "Markdown;--etapes=markdown;egalite_steps.md"
                     "Latex;--etapes=latex;egalite_steps.tex")
  list(GET row 0 form)
  list(GET row 1 option)
  list(GET row 2 expected)
  set(letters "")
  if(form STREQUAL "List")
    set(letters --lettres)
  endif()
  add_show_graph_test(ShowGraph.NamesTheTiesOfAChoiceIn${form} DIRECTORY ${data} STDOUT ${data}/${expected}
    ARGS ${option} ${letters} egalite.txt)
endforeach()
