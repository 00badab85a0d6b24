# Tree-view benchmarks: programs that print figures (run them under Wine by hand).
add_executable(TreeBench ${CMAKE_CURRENT_LIST_DIR}/TreeBench.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeBenchShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeBenchControl.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeBenchMethods.cpp)
target_link_libraries(TreeBench PRIVATE treeviewmethods dxhostlib dx_options)
set_target_properties(TreeBench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The script loops go through the built plug-in on the stand-in stage.
add_dependencies(TreeBench TavixTreeView)
