# --vers end to end: the cost and the path of one vertex alone, named by its
# number or its name, in each format, and the runs it refuses. Included by
# CMakeLists.txt after end_to_end.cmake, whose add_show_graph_test(),
# add_show_graph_rows() and `data` it uses.

# A town by its name in a table of roads, led by the towns' places; the same
# vertex by its number in the DIMACS graph with its .co, and in the
# description file without places.
add_show_graph_test(ShowGraph.GivesTheCostAndPathOfATownByItsName DIRECTORY ${data} STDOUT ${data}/vers_avignon.out
  ARGS --vers Avignon routes.csv 2)
add_show_graph_rows(ShowGraph.GivesTheCostAndPathOfAVertexByItsNumber
  "InADimacsGraphWithItsPlaces --vers 4 routes.gr 2"
  "InADescriptionFile routes.txt 2 --vers 4"
  COMMON DIRECTORY ${data} STDOUT ${data}/vers_4_gr.out ARGS)
# With a negative value, the cost of the whole passes, and a line that says
# it may not be the best.
add_show_graph_test(ShowGraph.SaysThatTheCostToAVertexMayNotBeTheBest DIRECTORY ${data} STDOUT ${data}/vers_loop.out
  STDERR ${data}/vers_loop.err ARGS --vers 2 boucle.txt)

add_show_graph_test(ShowGraph.RefusesATownThatNoVertexIsNamed DIRECTORY ${data} STDERR ${data}/vers_unknown.err
  STATUS 2 ARGS --vers Pariss routes.csv)
add_show_graph_test(ShowGraph.RefusesATargetOutsideTheGraph DIRECTORY ${data} STDERR ${data}/vers_outside.err
  STATUS 2 ARGS --vers 6 routes.csv)
add_show_graph_test(ShowGraph.RefusesANameWhereTheVerticesHaveNone DIRECTORY ${data} STDERR ${data}/vers_no_names.err
  STATUS 2 ARGS --vers Lyon routes.txt)
