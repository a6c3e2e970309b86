# Installing the game as a desktop finds it: the program in bin/, its generated content in
# share/learning-game/assets (found from the program's own folder, see Resources), a menu entry
# and an icon. `cpack -G DEB` in the build folder makes a Debian package of the same tree.
include(GNUInstallDirs)

install(TARGETS learning-game RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/learning-game/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/learning-game.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The menu entry's icon is the window's: the mascot picture of the content.
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/mascot/mascot-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME learning-game.svg)

set(CPACK_PACKAGE_NAME learning-game)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A learning game for young children")
set(CPACK_PACKAGE_CONTACT "maintainers@example.org")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program links come from dpkg-shlibdeps; the link opener is a program,
# and libcurl is loaded when the game first goes online, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, libcurl4 (>= 7.85)")
include(CPack)
