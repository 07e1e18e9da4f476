# Where an installed trainer puts its files, and the Debian package built from them
# (`cpack -G DEB` in the build directory).

include(GNUInstallDirs)

# The desktop file, the metainfo and the installed icons are all named after this id,
# which is also the desktop file name the program reports to the window system.
set(TRENUMERO_APP_ID cz.trenumero.Trenumero)
set(TRENUMERO_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
set(TRENUMERO_ICONS_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS trenumero RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TRENUMERO_RESOURCES_DIR}/${TRENUMERO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TRENUMERO_RESOURCES_DIR}/${TRENUMERO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 256)
    install(FILES ${TRENUMERO_RESOURCES_DIR}/icons/trenumero-${size}.png
            DESTINATION ${TRENUMERO_ICONS_DIR}/${size}x${size}/apps
            RENAME ${TRENUMERO_APP_ID}.png)
endforeach()
install(FILES ${TRENUMERO_RESOURCES_DIR}/icons/trenumero.svg
        DESTINATION ${TRENUMERO_ICONS_DIR}/scalable/apps
        RENAME ${TRENUMERO_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trenumero)
set(CPACK_PACKAGE_VENDOR "The Trenumero developers")
set(CPACK_PACKAGE_CONTACT "The Trenumero developers <maintainers@trenumero.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for writing numbers in English words")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Trenumero picks a whole number between 0 and 9,999,999 and shows how it is\n"
    "written in English words, or asks the learner to write it out and checks the\n"
    "answer. A slider sets how many digits a number may have. Captions are in Czech.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://trenumero.cz/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library dependencies come from the binary itself, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for Tahoma (from fonts-wine) and Courier New (resolved to
# Liberation Mono); without them it falls back to other fonts and still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation")

include(CPack)
