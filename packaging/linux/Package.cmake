# The Debian package (scripts/package.sh deb): CPack's DEB generator over the install
# tree, with the dependencies read off the linked libraries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bimlow)
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "Tolvane <games@tolvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click puzzle game of a magic show")
set(CPACK_PACKAGE_DESCRIPTION
    "Mr Bimlow gives a magic show of twenty acts on a theatre stage. Each act is a
trick that you make work by tapping, dragging and turning its props. In act 13
the show crashes into the office of a game studio, where you help the staff
through a working day up to a birthday party.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# Folders the install makes are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://store.tolvane.example/itch/velmora")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_layout.cmake)
include(CPack)
