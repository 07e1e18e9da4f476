# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The staged Windows program as Windows and a careful reader of its files see it:
#   cmake -DSTAGE_DIR=<stage> -DOBJDUMP=<objdump> -DVERSION=<x.y.z> -DICON=<.ico> -P CheckProgram.cmake
# - trenumero.exe is a window program (no console) with its manifest (the learner's own
#   rights, the version-6 common controls, per-monitor DPI awareness, Windows 10 and 11),
#   its version resource and its icon;
# - it and every DLL shipped with it are stripped and take address-space randomisation
#   with high entropy and data execution prevention; the program calls the stack
#   protector;
# - the icon holds the drawn sizes 16 to 256.

cmake_policy(VERSION 3.22)

set(problems)
macro(problem)
    string(CONCAT text ${ARGN})
    list(APPEND problems "${text}")
endmacro()

set(program ${STAGE_DIR}/trenumero.exe)
if(NOT EXISTS ${program})
    message(FATAL_ERROR "${program} is missing: build the target windows_package first")
endif()

function(pe_headers file result)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${OBJDUMP} could not read ${file}")
    endif()
    set(${result} "${out}" PARENT_SCOPE)
endfunction()

# Each flag of the optional header's DllCharacteristics, by its value.
set(flags HIGH_ENTROPY_VA=0x20 DYNAMIC_BASE=0x40 NX_COMPAT=0x100)
file(GLOB_RECURSE shipped RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*.exe ${STAGE_DIR}/*.dll)
foreach(file IN LISTS shipped)
    pe_headers(${STAGE_DIR}/${file} headers)
    if(NOT headers MATCHES "DllCharacteristics[ \t]+([0-9a-fA-F]+)")
        problem("${file}: no DllCharacteristics in its header")
        continue()
    endif()
    math(EXPR characteristics "0x${CMAKE_MATCH_1}")
    foreach(flag IN LISTS flags)
        string(REPLACE "=" ";" flag ${flag})
        list(GET flag 0 name)
        list(GET flag 1 value)
        math(EXPR set "${characteristics} & ${value}")
        if(NOT set)
            problem("${file}: ${name} is not set")
        endif()
    endforeach()
    execute_process(COMMAND ${OBJDUMP} -h -t ${STAGE_DIR}/${file} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.debug_" OR NOT sections MATCHES "no symbols")
        problem("${file}: not stripped (debug sections or a symbol table)")
    endif()
endforeach()

pe_headers(${program} headers)
if(NOT headers MATCHES "Subsystem[ \t]+0*2[ \t]+\\(Windows GUI\\)")
    problem("trenumero.exe: not a window program (a console would open beside it)")
endif()
if(NOT headers MATCHES "__stack_chk_fail")
    problem("trenumero.exe: built without the stack protector")
endif()

# The manifest is UTF-8 text among the resources; the version's texts are UTF-16.
file(STRINGS ${program} manifest REGEX "requestedExecutionLevel|Common-Controls|dpiAwareness|supportedOS")
foreach(expected
        "requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\""
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
        ">PerMonitorV2<"
        "supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"")
    string(FIND "${manifest}" "${expected}" at)
    if(at EQUAL -1)
        problem("trenumero.exe: the manifest lacks ${expected}")
    endif()
endforeach()
file(STRINGS ${program} texts ENCODING UTF-16LE)
foreach(expected "ProductName;Trenumero" "ProductVersion;${VERSION}" "FileVersion;${VERSION}"
                 "LegalCopyright" "GNU General Public License" "OriginalFilename;trenumero.exe")
    foreach(piece IN LISTS expected)
        list(FIND texts "${piece}" at)
        if(at EQUAL -1)
            string(FIND "${texts}" "${piece}" at)
        endif()
        if(at EQUAL -1)
            problem("trenumero.exe: the version resource lacks \"${piece}\"")
        endif()
    endforeach()
endforeach()

# The icon's directory: a count, then 16 bytes an image, the first byte its width
# (0 for 256).
file(READ ${ICON} header LIMIT 6 HEX)
string(SUBSTRING "${header}" 8 2 count)
math(EXPR count "0x${count}")
set(sizes)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    math(EXPR offset "6 + 16 * ${i}")
    file(READ ${ICON} width OFFSET ${offset} LIMIT 1 HEX)
    math(EXPR width "0x${width}")
    if(width EQUAL 0)
        set(width 256)
    endif()
    list(APPEND sizes ${width})
endforeach()
if(NOT sizes STREQUAL "16;24;32;48;256")
    problem("the icon holds the sizes ${sizes}, not 16;24;32;48;256")
endif()
file(READ ${ICON} first OFFSET 18 LIMIT 4 HEX) # where the first image begins
string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1" first ${first})
math(EXPR first "${first}")
file(READ ${ICON} icon_hex OFFSET ${first} LIMIT 64 HEX)
file(READ ${program} program_hex HEX)
string(FIND "${program_hex}" "${icon_hex}" at)
if(at EQUAL -1)
    problem("trenumero.exe does not carry the icon")
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The Windows program has these faults:\n  ${text}")
endif()
list(LENGTH shipped count)
message(STATUS "trenumero.exe and ${count} shipped files checked")
