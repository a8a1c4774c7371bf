# Where the executables go: bin/ holds the programs alone (what ./run runs and what a user lists);
# the tests and fuzz targets go to test_bin/, the benchmarks of bench/ to bench_bin/. Helpers that
# set a folder of their own (the X test tools, the example font's writer) keep it.
# vex_sort_executables(DIRECTORY) places the executables of DIRECTORY and of every folder below.
function(vex_sort_executables directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT folder STREQUAL "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
      continue()
    endif()
    if(directory STREQUAL "${PROJECT_SOURCE_DIR}/bench")
      set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench_bin)
    elseif(target MATCHES "_test$|^fuzz_")
      set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test_bin)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    vex_sort_executables(${folder})
  endforeach()
endfunction()
