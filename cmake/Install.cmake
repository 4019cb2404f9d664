# Installs Parlanto like any desktop program (the binary, a menu entry with its icon, the
# copyright notice) and packs the same files into a Debian package:
#   cmake --build build && (cd build && cpack -G DEB)
include(GNUInstallDirs)

install(TARGETS parlanto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/parlanto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/parlanto.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/COPYRIGHT
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/parlanto
        RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Made by Vaskel")
set(CPACK_PACKAGE_CONTACT "Made by Vaskel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "MsgBox and InputBox code writer for Visual Basic")
set(CPACK_PACKAGE_DESCRIPTION
    "Parlanto writes the Visual Basic source of message boxes and input boxes: describe the dialog in one window, get the MsgBox or InputBox statement, an If condition or a complete evaluation block, test the dialog and copy the code. The user interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Made by Vaskel")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries come from dpkg-shlibdeps; what it cannot see is named here: the fonts the
# windows are laid out with, Qt's German texts for the standard buttons, and Qt's svg image plugin,
# which draws the pictures at pixel ratios the build did not draw them ahead at.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n, libqt6svg6")

include(CPack)
