# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Debian's package checker on the package that CheckDebian.cmake built, showing
# informational tags and the ones the package overrides, and fails on every tag that
# is not accepted below with its reason.
#   cmake -DPACKAGE_DIR=<folder with the .deb> -P CheckLintian.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

RequireProgram(LINTIAN lintian lintian)

# Tags the package silences with its own overrides (packaging/debian/lintian-overrides):
# - initial-upload-closes-no-bugs: the package is made by the program's developers and
#   never uploaded to Debian, so its first release closes no "intent to package" bug.
set(overridden initial-upload-closes-no-bugs)
# Informational tags accepted as they are: none.
set(accepted_info)

file(GLOB packages ${PACKAGE_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected the one package built by packaging_debian in ${PACKAGE_DIR}, "
                        "found ${count}")
endif()

# Every finding counts here, whatever its level, so lintian itself fails only when it
# cannot check the package.
RunOrFail(output ${LINTIAN} --display-info --show-overrides --fail-on none ${packages})
string(REGEX MATCHALL "[A-Z]: trenumero[^\n]*" findings "${output}")
set(faults)
foreach(finding ${findings})
    string(REGEX MATCH "^([A-Z]): [^ ]+ ([^ ]+)" _ "${finding}")
    set(level ${CMAKE_MATCH_1})
    set(tag ${CMAKE_MATCH_2})
    if(level STREQUAL "O" AND tag IN_LIST overridden)
        continue()
    endif()
    if(level STREQUAL "I" AND tag IN_LIST accepted_info)
        continue()
    endif()
    list(APPEND faults "${finding}")
endforeach()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "lintian ${packages}:\n  ${text}")
endif()
message(STATUS "lintian: no tags beyond the accepted ones in ${packages}")
