# vex_add_key_texts(PROGRAM LIBRARY SOURCE): a window program's key_texts printer PROGRAM_key_texts
# (SOURCE, linked with LIBRARY, the program's code; in test_bin/), which prints its command table
# as the docs give it (scripts/key-texts.sh), and the target PROGRAM_manual_page that writes the
# build's manual page man/PROGRAM.1 from man/source/PROGRAM.1 (install/CMakeLists.txt) with an
# entry for every key of the build it lacks.
function(vex_add_key_texts program library source)
  add_executable(${program}_key_texts ${source})
  target_link_libraries(${program}_key_texts PRIVATE ${library})
  set_target_properties(${program}_key_texts PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test_bin)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${program}_key_texts manual ${CMAKE_BINARY_DIR}/man/source/${program}.1
                             ${page}
                     DEPENDS ${program}_key_texts ${CMAKE_BINARY_DIR}/man/source/${program}.1)
  add_custom_target(${program}_manual_page ALL DEPENDS ${page})
endfunction()
