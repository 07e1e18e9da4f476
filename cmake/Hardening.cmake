# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening that Debian builds its packages with (dpkg-buildflags with
# hardening=+all): position-independent executables, relocations made read-only and
# bound before the program starts, stack canaries, and checked libc calls wherever
# the compiler knows the size of the buffer. On Windows the same protections are the
# PE header's: address-space layout randomisation with high entropy, and data
# execution prevention.

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The C library checks calls only in optimised code, and warns about the request
# without optimisation, which the warnings-as-errors builds would turn into a failure.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)

if(WIN32)
    # MinGW's stack protector and checked calls live in libssp, which the driver links
    # only when it sees the option at link time too.
    add_link_options(-fstack-protector-strong
                     LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
else()
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
