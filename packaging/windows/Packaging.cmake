# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the Windows program's files go (one folder: the program, the DLLs it loads, and
# the licence), and the two packages made from that folder: a portable zip and an
# installer (the target windows_package).

set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)

install(TARGETS trenumero RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION . RENAME COPYING.txt)

# The licences of what ships beside the program, as Debian records them for the sources
# it was built from: Qt with the libraries it bundles (qt6-base), the compiler's runtime
# (GCC's) and MinGW's thread library.
foreach(notice "Qt.txt;libqt6core6" "GCC-runtime.txt;gcc-mingw-w64-base"
               "MinGW-w64.txt;mingw-w64-common")
    list(GET notice 0 name)
    list(GET notice 1 package)
    set(file /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: install the Debian package ${package}")
    endif()
    install(FILES ${file} DESTINATION licenses RENAME ${name})
endforeach()

# Qt loads these two as plugins, by name, not through the program's imports: the
# platform integration without which no window opens, and the native style (Windows'
# own look of the common controls) that Qt picks first on Windows.
set(plugins)
foreach(plugin QWindowsIntegrationPlugin QWindowsVistaStylePlugin)
    get_target_property(location Qt6::${plugin} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
        get_target_property(location Qt6::${plugin} IMPORTED_LOCATION)
    endif()
    get_target_property(type Qt6::${plugin} QT_PLUGIN_TYPE)
    install(FILES ${location} DESTINATION ${type})
    list(APPEND plugins ${location})
endforeach()

# The DLLs come from what the program and the plugins import, at install time.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
# The compiler's own DLLs (the C++ library, its exception support, the stack protector)
# and MinGW's thread library lie where the compiler driver finds them.
set(TRENUMERO_WINE_SYSTEM_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH
    "A folder of Windows' own DLLs, against which the program's other imports are checked")
install(CODE "
    include(${windows_dir}/RuntimeDependencies.cmake)
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/trenumero.exe\")
    trenumero_runtime_dlls(dlls OBJDUMP \"${CMAKE_OBJDUMP}\"
        ROOTS \"\${program}\" ${plugins}
        SEARCH ${qt_bin} ${TRENUMERO_COMPILER_DLL_DIRS}
        SYSTEM ${TRENUMERO_WINE_SYSTEM_DIR})
    file(INSTALL \${dlls} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(dll IN LISTS dlls)
            get_filename_component(name \${dll} NAME)
            list(APPEND installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${name}\")
        endforeach()
        foreach(plugin ${plugins})
            get_filename_component(name \${plugin} NAME)
            get_filename_component(type \${plugin} DIRECTORY)
            get_filename_component(type \${type} NAME)
            list(APPEND installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${type}/\${name}\")
        endforeach()
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all \${installed}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The packages: the program installed into a stage folder, stripped, then zipped and
# wrapped in an installer.
find_program(TRENUMERO_MAKENSIS makensis)
add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${TRENUMERO_STAGE_DIR}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${TRENUMERO_STAGE_DIR} --strip
    COMMAND ${CMAKE_COMMAND} -DSTAGE_DIR=${TRENUMERO_STAGE_DIR} -DPACKAGE_DIR=${TRENUMERO_PACKAGE_DIR}
            -DVERSION=${PROJECT_VERSION} -DICON=${TRENUMERO_ICON} -DMAKENSIS=${TRENUMERO_MAKENSIS}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${windows_dir}/Package.cmake
    DEPENDS trenumero
    VERBATIM)
