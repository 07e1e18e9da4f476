# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree into a scratch directory, then
# checks its listing and control fields and the tree it unpacks to.
#   cmake -DBUILD_DIR=<build tree> -DAPP_ID=<id> -DCPACK=<cpack> -DSCRATCH_DIR=<dir>
#         -P CheckDebian.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

RequireProgram(DPKG dpkg dpkg)
RequireProgram(DPKG_DEB dpkg-deb dpkg)
# CPack runs these two to find the package's library dependencies.
RequireProgram(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
RequireProgram(FILE file file)
RequireProgram(GZIP gzip gzip)
RequireProgram(READELF readelf binutils)

file(REMOVE_RECURSE ${SCRATCH_DIR})
RunOrFail(output ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${SCRATCH_DIR})
file(GLOB packages ${SCRATCH_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${SCRATCH_DIR}, found ${count}:\n${output}")
endif()
get_filename_component(name ${packages} NAME)
if(NOT name MATCHES "^trenumero_[0-9]+\\.[0-9]+\\.[0-9]+-[0-9]+_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "${name} does not follow Debian's package_version-release_arch.deb")
endif()

set(faults)
RunOrFail(listing ${DPKG} -c ${packages})
ExpectedFiles(expected ${APP_ID})
list(APPEND expected ${DEBIAN_FILES})
foreach(file ${expected})
    string(FIND "${listing}" " ./usr/${file}\n" position)
    if(position EQUAL -1)
        list(APPEND faults "not listed by dpkg -c: /usr/${file}")
    endif()
endforeach()

RunOrFail(info ${DPKG} -I ${packages})
string(REGEX MATCH "\n Depends: [^\n]*" depends "${info}")
string(REGEX MATCH "\n Version: ([^\n]*)" _ "${info}")
set(version "${CMAKE_MATCH_1}")
# RequireField(<what> <pattern>): <pattern> must match one whole control field line.
macro(RequireField what pattern)
    if(NOT info MATCHES "\n ${pattern}\n")
        list(APPEND faults "dpkg -I shows no ${what}")
    endif()
endmacro()
RequireField("package name trenumero" "Package: trenumero")
RequireField("section education" "Section: education")
RequireField("maintainer with an e-mail address" "Maintainer: [^\n]+ <[^\n@]+@[^\n]+>")
RequireField("dependency on libqt6widgets6" "Depends: [^\n]*libqt6widgets6[^\n]*")
RequireField("recommended fonts-wine" "Recommends: [^\n]*fonts-wine[^\n]*")
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${name}:\n  ${text}\n${listing}${info}")
endif()

RunOrFail(output ${DPKG_DEB} -x ${packages} ${SCRATCH_DIR}/root)
set(usr ${SCRATCH_DIR}/root/usr)
CheckInstalledTree(${usr} ${APP_ID} ${DEBIAN_FILES})

# The newest changelog entry must be the package's own version, which comes from the
# project's version and the package release set in the build.
RunOrFail(changelog ${GZIP} -dc ${usr}/share/doc/trenumero/changelog.Debian.gz)
string(REGEX MATCH "^trenumero \\(([^)]*)\\)" _ "${changelog}")
if(NOT CMAKE_MATCH_1 STREQUAL version)
    list(APPEND faults "changelog entry \"${CMAKE_MATCH_1}\" for package version ${version}")
endif()
# Debian's checker looks at position independence, read-only relocations, immediate
# binding and checked libc calls, but not at stack canaries.
RunOrFail(symbols ${READELF} --dyn-syms --wide ${usr}/bin/trenumero)
if(NOT symbols MATCHES " __stack_chk_fail")
    list(APPEND faults "bin/trenumero has no stack protector (no call of __stack_chk_fail)")
endif()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${name}:\n  ${text}")
endif()
string(STRIP "${depends}" depends)
message(STATUS "${name}: ${depends}")
