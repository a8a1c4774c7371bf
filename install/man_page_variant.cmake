# The manual page of one configuration of a window program, from the page source the program's
# two configurations share. In the source, @PROGRAM@ is the configuration's program name and
# @PROGRAM_UPPER@ that name in capitals (the page title), and a line that only one configuration
# has begins with the roff comment .\"[PROGRAM] and a space: the page of PROGRAM keeps the rest of
# that line, the other page leaves the line out. The install's own @VARIABLES@ are left for
# install_man_pages.cmake.
#
# vex_man_page_variant(SOURCE PROGRAM OUTPUT) writes the page at configure time; the source is a
# configure dependency, so that a change of it writes the page again at the next build.
function(vex_man_page_variant source program output)
  file(READ ${source} text)
  # Own lines: the marker taken off. Lines of the other configuration: left out whole.
  string(REGEX REPLACE "\\.\\\\\"\\[${program}\\] " "" text "${text}")
  string(REGEX REPLACE "\\.\\\\\"\\[[a-z0-9]+\\] [^\n]*\n" "" text "${text}")
  string(TOUPPER ${program} upper)
  string(REPLACE "@PROGRAM_UPPER@" "${upper}" text "${text}")
  string(REPLACE "@PROGRAM@" "${program}" text "${text}")
  file(WRITE ${output} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
