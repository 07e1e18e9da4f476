# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the two Windows downloads from a staged program (cmake --install --prefix):
# a portable zip and the installer.
#
#   cmake -DSTAGE_DIR=<staged program> -DPACKAGE_DIR=<output folder> -DVERSION=<x.y.z>
#         -DICON=<.ico> -DMAKENSIS=<makensis> -DSOURCE_DIR=<project root>
#         -P packaging/windows/Package.cmake
#
# Writes <PACKAGE_DIR>/trenumero-<VERSION>-win64.zip and
# <PACKAGE_DIR>/trenumero-<VERSION>-win64-setup.exe.

cmake_minimum_required(VERSION 3.22)

# A download bigger than this is a sign that something unwanted was staged.
set(installer_limit 10000000)

foreach(input STAGE_DIR PACKAGE_DIR VERSION ICON MAKENSIS SOURCE_DIR)
    if(NOT DEFINED ${input} OR "${${input}}" STREQUAL "")
        message(FATAL_ERROR "Package.cmake needs -D${input}=...")
    endif()
endforeach()
# makensis reads its paths from the script's folder: relative ones are made whole here.
foreach(input STAGE_DIR PACKAGE_DIR ICON SOURCE_DIR)
    get_filename_component(${input} "${${input}}" ABSOLUTE)
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "VERSION must be major.minor.patch, not '${VERSION}'")
endif()
foreach(file "${STAGE_DIR}/trenumero.exe" "${STAGE_DIR}/COPYING.txt" "${ICON}"
        "${SOURCE_DIR}/packaging/windows/installer.nsi")
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "${file} is missing")
    endif()
endforeach()
# The uninstaller is written next to the program under this name.
if(EXISTS "${STAGE_DIR}/uninstall.exe")
    message(FATAL_ERROR "The stage must not hold uninstall.exe: the installer writes its own")
endif()
if(NOT IS_ABSOLUTE "${MAKENSIS}")
    find_program(makensis_path "${MAKENSIS}")
    if(NOT makensis_path)
        message(FATAL_ERROR "makensis not found as '${MAKENSIS}' (Debian package nsis)")
    endif()
    set(MAKENSIS "${makensis_path}")
elseif(NOT EXISTS "${MAKENSIS}")
    message(FATAL_ERROR "makensis not found at ${MAKENSIS} (Debian package nsis)")
endif()

set(base "trenumero-${VERSION}-win64")
set(zip "${PACKAGE_DIR}/${base}.zip")
set(installer "${PACKAGE_DIR}/${base}-setup.exe")
set(work "${PACKAGE_DIR}/${base}.work")
file(REMOVE_RECURSE "${work}")
file(REMOVE "${zip}" "${installer}")
file(MAKE_DIRECTORY "${work}")

# The staged files in byte order of their paths, so that every run lists them alike;
# and every folder that holds one, with the folders between them and the top.
file(GLOB_RECURSE files RELATIVE "${STAGE_DIR}" LIST_DIRECTORIES false "${STAGE_DIR}/*")
list(SORT files)
set(folders "")
foreach(file IN LISTS files)
    # Windows forbids these in names; a stage that has them was not made for it.
    if(file MATCHES "[<>:\"|?*\\\\]")
        message(FATAL_ERROR "The staged file name '${file}' is not valid on Windows")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    while(NOT folder STREQUAL "")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)

# A path inside the install folder as NSIS writes it: backslashes, and a dollar sign
# doubled so that it is not read as a variable.
function(nsis_path relative out)
    string(REPLACE "$" "$$" path "${relative}")
    string(REPLACE "/" "\\" path "${path}")
    if(path STREQUAL "")
        set(${out} "$INSTDIR" PARENT_SCOPE)
    else()
        set(${out} "$INSTDIR\\${path}" PARENT_SCOPE)
    endif()
endfunction()

set(header "; Written by Package.cmake from ${STAGE_DIR}; not kept by hand.\n")
set(installed "${header}")
set(removed "${header}")
foreach(folder "" ${folders})
    set(in_folder "")
    foreach(file IN LISTS files)
        get_filename_component(file_folder "${file}" DIRECTORY)
        if(file_folder STREQUAL folder)
            list(APPEND in_folder "${file}")
        endif()
    endforeach()
    if(in_folder)
        nsis_path("${folder}" target)
        string(APPEND installed "SetOutPath \"${target}\"\n")
        foreach(file IN LISTS in_folder)
            string(REPLACE "$" "$$" source "${STAGE_DIR}/${file}")
            string(APPEND installed "File \"${source}\"\n")
            nsis_path("${file}" target)
            string(APPEND removed "Delete \"${target}\"\n")
        endforeach()
    endif()
endforeach()
# Inner folders before the ones that hold them: sorted paths put a folder first.
set(reversed ${folders})
list(REVERSE reversed)
foreach(folder IN LISTS reversed)
    nsis_path("${folder}" target)
    string(APPEND removed "RMDir \"${target}\"\n")
endforeach()
file(WRITE "${work}/installed-files.nsh" "${installed}")
file(WRITE "${work}/removed-files.nsh" "${removed}")

# The portable zip: the same files under one top folder, listed one by one in the
# order above, so the archive does not depend on the order a folder is read in.
set(zip_root "${work}/zip")
file(MAKE_DIRECTORY "${zip_root}/Trenumero")
file(COPY "${STAGE_DIR}/" DESTINATION "${zip_root}/Trenumero")
list(TRANSFORM files PREPEND "Trenumero/" OUTPUT_VARIABLE zip_members)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip -- ${zip_members}
    WORKING_DIRECTORY "${zip_root}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not write ${zip}")
endif()

# Warnings are errors: an unused string, say, is a fault in the script.
execute_process(
    COMMAND "${MAKENSIS}" -V2 -WX -INPUTCHARSET UTF8
            "-DVERSION=${VERSION}" "-DSTAGE_DIR=${STAGE_DIR}" "-DICON=${ICON}"
            "-DFILE_LISTS=${work}" "-DOUTFILE=${installer}"
            "${SOURCE_DIR}/packaging/windows/installer.nsi"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    file(REMOVE "${installer}")
    message(FATAL_ERROR "makensis failed (${result}):\n${output}")
endif()
# What was written on the way is kept only when something failed.
file(REMOVE_RECURSE "${work}")

file(SIZE "${zip}" zip_size)
file(SIZE "${installer}" installer_size)
message(STATUS "Portable zip: ${zip} (${zip_size} bytes)")
message(STATUS "Installer: ${installer} (${installer_size} bytes)")
if(installer_size GREATER installer_limit)
    file(REMOVE "${installer}")
    message(FATAL_ERROR
            "The installer is ${installer_size} bytes, over the limit of ${installer_limit} "
            "bytes: look for files in ${STAGE_DIR} that the program does not need")
endif()
