# Run by `cmake --install`: fills in the manual pages with the version and the folder of the
# example files under this install's prefix, and installs them in share/man/man1. The folder is
# written as roff prints it unchanged: a "-" would be a hyphen to roff, "\-" is the minus sign a
# path needs, and a backslash is "\e". The caller sets VEX_MAN_FILLED, VEX_MAN_PAGES (the pages'
# paths) and PROJECT_VERSION.
set(VEX_DATA_DIR "${CMAKE_INSTALL_PREFIX}/share/vex")
string(REPLACE "\\" "\\e" VEX_DATA_DIR "${VEX_DATA_DIR}")
string(REPLACE "-" "\\-" VEX_DATA_DIR "${VEX_DATA_DIR}")
set(filled_pages)
foreach(source ${VEX_MAN_PAGES})
  get_filename_component(page ${source} NAME)
  configure_file(${source} ${VEX_MAN_FILLED}/${page} @ONLY)
  list(APPEND filled_pages ${VEX_MAN_FILLED}/${page})
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/man/man1" TYPE FILE FILES ${filled_pages})
