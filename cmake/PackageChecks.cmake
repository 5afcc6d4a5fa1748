# Read by cpack for each generator. Debian keeps /usr/local for the local
# administrator, and a package elsewhere than its build expects would keep
# the settings beside the program.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "A Debian package installs into /usr: configure with "
        "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games, as `make package` does.")
endif()
