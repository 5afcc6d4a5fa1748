# `cpack -G DEB` makes a Debian package of the installed files. The program
# keeps its settings in the player's config folder only when it runs from the
# folder it was built for, so the package installs into exactly the prefix
# the build was configured with: `make package` configures /usr and games.
set(CPACK_PACKAGE_NAME tumblekast)
set(CPACK_PACKAGE_VERSION ${TUMBLEKAST_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tumblekast developers")
set(CPACK_PACKAGE_CONTACT "Tumblekast developers <dev@tumblekast.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tumblekast.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game with six dice and eighteen categories")
set(CPACK_PACKAGE_DESCRIPTION "Tumblekast is a dice game of the Yatzy family for one player. Each turn
the player rolls six dice up to three times, keeps the ones worth keeping
and books the result into one of the eighteen categories of the score
sheet. A lower category booked early earns extra points, and the upper
section a bonus.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is opened at run time with the first sound, so no linked library names
# it. The window's face comes from fonts-wine, the bold captions at other
# scales and the About dialog's title from fonts-liberation2. Qt's own texts
# (OK, the context menus) in the player's language come from Debian's Qt
# catalogues, which the game opens at start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-wine, fonts-liberation2, qt6-translations-l10n")
# Without it a Wayland desktop runs the game through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
