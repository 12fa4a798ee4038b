# `cpack -G DEB` in a build folder: a Debian package of what `cmake --install` lays out, installing
# to /usr, its dependencies worked out by dpkg-shlibdeps from the shared libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dentist)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dentist game developers")
set(CPACK_PACKAGE_CONTACT "The Dentist game developers <games@dentistgame.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-screen dentist game for young children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DENTIST_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The child picks a cartoon patient and treats its mouth by dragging instruments from a tray onto\n"
  "the teeth: brushing, tartar, broken and decayed teeth, pulling, implants, braces, germs, X-ray\n"
  "and more, a guide hand showing each step. The game shows advertisements after a grown-up's\n"
  "consent.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
include(CPack)
