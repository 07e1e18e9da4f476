# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build tree into a scratch root, as a distribution's package build
# does, and checks the result.
#   cmake -DBUILD_DIR=<build tree> -DAPP_ID=<id> -DSCRATCH_DIR=<dir> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

file(REMOVE_RECURSE ${SCRATCH_DIR})
set(ENV{DESTDIR} ${SCRATCH_DIR})
RunOrFail(output ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
CheckInstalledTree(${SCRATCH_DIR}/usr ${APP_ID})
