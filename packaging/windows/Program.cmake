# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes trenumero.exe a Windows program: a window program with no console, its main
# icon, its version and its manifest. Included where the trenumero target is made.

set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(windows_out ${PROJECT_BINARY_DIR}/packaging/windows)

# The icon holds the sizes drawn for each pixel grid, as they are.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon_images)
foreach(size 16 24 32 48 256)
    list(APPEND icon_images ${PROJECT_SOURCE_DIR}/resources/icons/trenumero-${size}.png)
endforeach()
add_custom_command(OUTPUT ${TRENUMERO_ICON}
                   COMMAND Python3::Interpreter ${windows_dir}/make_ico.py ${TRENUMERO_ICON}
                           ${icon_images}
                   DEPENDS ${windows_dir}/make_ico.py ${icon_images} VERBATIM)
add_custom_target(trenumero_icon DEPENDS ${TRENUMERO_ICON})

set(TRENUMERO_VERSION_QUAD ${PROJECT_VERSION}.0)
string(REPLACE . , TRENUMERO_VERSION_COMMAS ${TRENUMERO_VERSION_QUAD})
set(TRENUMERO_MANIFEST ${windows_out}/trenumero.manifest)
configure_file(${windows_dir}/trenumero.manifest ${TRENUMERO_MANIFEST} @ONLY)
configure_file(${windows_dir}/trenumero.rc.in ${windows_out}/trenumero.rc @ONLY)

target_sources(trenumero PRIVATE ${windows_out}/trenumero.rc)
set_source_files_properties(${windows_out}/trenumero.rc PROPERTIES
                            OBJECT_DEPENDS "${TRENUMERO_ICON};${TRENUMERO_MANIFEST}")
add_dependencies(trenumero trenumero_icon)
set_target_properties(trenumero PROPERTIES WIN32_EXECUTABLE ON)
