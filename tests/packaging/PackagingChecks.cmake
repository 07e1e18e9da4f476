# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the install and the Debian package checks: the files an installed
# trainer consists of, and a check of an installed tree against them. Written out
# here rather than taken from the install rules, so that a rule that goes astray
# shows up as a difference.

set(ICON_SIZES 16 24 32 48 256)

# RequireProgram(<variable> <program> <Debian package>)
function(RequireProgram variable program package)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${program} was not found; install the Debian package ${package}.")
    endif()
endfunction()

# RunOrFail(<output variable> <command...>): the command's standard output, or the
# end of the script with everything the command printed.
function(RunOrFail out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${result}):\n${output}${errors}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# ExpectedFiles(<output variable> <application id>): paths relative to the prefix.
function(ExpectedFiles out app_id)
    set(files
        bin/trenumero
        share/man/man1/trenumero.1.gz
        share/applications/${app_id}.desktop
        share/metainfo/${app_id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${app_id}.svg)
    foreach(size ${ICON_SIZES})
        list(APPEND files share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# PngSize(<output variable> <file>): "<width>x<height>" as the PNG header states it,
# or "not a PNG". The header is the 8-byte signature, then the IHDR chunk whose data
# begins with the width and the height as 32-bit big-endian numbers.
function(PngSize out path)
    file(READ ${path} header LIMIT 24 HEX)
    string(LENGTH "${header}" length)
    if(length LESS 48 OR NOT header MATCHES "^89504e470d0a1a0a")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# DesktopEntryKey(<output variable> <desktop file> <key>): the value of the key.
function(DesktopEntryKey out path key)
    file(STRINGS ${path} lines REGEX "^${key}=")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The files that only the Debian package has, relative to /usr.
set(DEBIAN_FILES
    share/doc/trenumero/copyright
    share/doc/trenumero/changelog.Debian.gz
    share/lintian/overrides/trenumero)

# CheckInstalledTree(<prefix directory> <application id> [<further files>...]): ends
# the script with every fault found, so that one run shows them all.
function(CheckInstalledTree prefix app_id)
    ExpectedFiles(expected ${app_id})
    list(APPEND expected ${ARGN})
    file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
    set(faults)
    foreach(file ${expected})
        if(NOT file IN_LIST present)
            list(APPEND faults "missing: ${file}")
        endif()
    endforeach()
    foreach(file ${present})
        if(NOT file IN_LIST expected)
            list(APPEND faults "not meant to be installed: ${file}")
        endif()
    endforeach()
    if(faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "${prefix}:\n  ${text}")
    endif()

    execute_process(COMMAND test -x ${prefix}/bin/trenumero RESULT_VARIABLE not_executable)
    file(READ ${prefix}/bin/trenumero magic LIMIT 4 HEX)
    if(not_executable OR NOT magic STREQUAL "7f454c46")
        list(APPEND faults "bin/trenumero is not an executable ELF file")
    endif()

    foreach(size ${ICON_SIZES})
        set(icon share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
        PngSize(actual ${prefix}/${icon})
        if(NOT actual STREQUAL "${size}x${size}")
            list(APPEND faults "${icon} is ${actual}")
        endif()
    endforeach()
    file(READ ${prefix}/share/icons/hicolor/scalable/apps/${app_id}.svg svg)
    if(NOT svg MATCHES "<svg[ \n]")
        list(APPEND faults "the scalable icon is not an SVG picture")
    endif()

    # The menu entry must start an installed program and name the installed icon.
    set(desktop ${prefix}/share/applications/${app_id}.desktop)
    DesktopEntryKey(exec ${desktop} Exec)
    string(REGEX REPLACE " .*" "" program "${exec}")
    if(NOT EXISTS ${prefix}/bin/${program})
        list(APPEND faults "Exec=${exec} names no program in bin/")
    endif()
    DesktopEntryKey(icon ${desktop} Icon)
    if(NOT icon STREQUAL app_id)
        list(APPEND faults "Icon=${icon} is not the installed icon name ${app_id}")
    endif()

    # Software centres find the desktop entry through the metainfo's launchable.
    file(READ ${prefix}/share/metainfo/${app_id}.metainfo.xml metainfo)
    if(NOT metainfo MATCHES "<id>${app_id}</id>")
        list(APPEND faults "the metainfo's <id> is not ${app_id}")
    endif()
    if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
        list(APPEND faults "the metainfo's launchable is not ${app_id}.desktop")
    endif()

    if(faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "${prefix}:\n  ${text}")
    endif()
    list(LENGTH expected count)
    message(STATUS "${prefix}: all ${count} files in place")
endfunction()
