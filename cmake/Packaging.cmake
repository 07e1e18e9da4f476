# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where an installed trainer puts its files, and the Debian package built from them
# (`cpack -G DEB` in the build directory).

include(GNUInstallDirs)

# The desktop file, the metainfo and the installed icons are all named after this id,
# which is also the desktop file name the program reports to the window system.
set(TRENUMERO_APP_ID cz.trenumero.Trenumero)
set(TRENUMERO_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
set(TRENUMERO_ICONS_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(TRENUMERO_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)

install(TARGETS trenumero RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, and the package) also loses the
# compiler's version notes, as Debian's own packages do; strip alone keeps them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/trenumero\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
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

# The manual page and the Debian changelog are compressed as Debian's tools do it:
# gzip -9n leaves out the file name and time stamp, so every build makes the same bytes.
function(trenumero_gzip source output)
    add_custom_command(OUTPUT ${output}
                       COMMAND gzip -9nc ${source} > ${output}
                       DEPENDS ${source} VERBATIM)
endfunction()
set(TRENUMERO_MANUAL ${PROJECT_BINARY_DIR}/trenumero.1.gz)
set(TRENUMERO_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
trenumero_gzip(${PROJECT_SOURCE_DIR}/docs/trenumero.1 ${TRENUMERO_MANUAL})
trenumero_gzip(${TRENUMERO_DEBIAN_DIR}/changelog ${TRENUMERO_DEBIAN_CHANGELOG})
add_custom_target(compressed_documents ALL DEPENDS ${TRENUMERO_MANUAL} ${TRENUMERO_DEBIAN_CHANGELOG})

install(FILES ${TRENUMERO_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The copyright file and the changelog in Debian's format, and the checker's notes on
# the package, belong to the package only: it installs this component on top of the
# default ones.
install(FILES ${TRENUMERO_DEBIAN_DIR}/copyright ${TRENUMERO_DEBIAN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trenumero COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${TRENUMERO_DEBIAN_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME trenumero
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trenumero)
set(CPACK_PACKAGE_VENDOR "The Trenumero developers")
set(CPACK_PACKAGE_CONTACT "The Trenumero developers <maintainers@trenumero.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for writing numbers in English words")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Trenumero picks a whole number between 0 and 9,999,999 and shows how it is\n"
    "written in English words, or asks the learner to write it out and checks the\n"
    "answer. A slider sets how many digits a number may have. Captions are in Czech.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ALL /
                                 ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian /)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of the build: directories 0755 and control files 0644 or 0755,
# as dpkg expects them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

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
