# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# trenumero_runtime_dlls(<result> OBJDUMP <objdump> ROOTS <PE files...>
#                        SEARCH <folders...> SYSTEM <folder>)
#
# The DLLs that the given programs and plugins import, directly or through each other,
# found in the SEARCH folders (Qt's and the compiler's), as full paths. What they import
# and the SEARCH folders do not hold must be a DLL of Windows itself; SYSTEM is a folder
# with Windows' own DLLs (Wine's), against which that is checked, so that a DLL missing
# from the package is found here and not by a learner. Names of the api-ms-win- and
# ext-ms-win- kinds are API sets, which Windows maps to its own DLLs by name, with no
# file of that name anywhere.
cmake_policy(VERSION 3.22)

function(trenumero_runtime_dlls result)
    cmake_parse_arguments(ARG "" "OBJDUMP;SYSTEM" "ROOTS;SEARCH" ${ARGN})
    set(found)
    set(seen)
    set(queue ${ARG_ROOTS})
    while(queue)
        list(POP_FRONT queue file)
        execute_process(COMMAND ${ARG_OBJDUMP} -p ${file}
                        OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${ARG_OBJDUMP} could not read ${file}")
        endif()
        string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
        foreach(import IN LISTS imports)
            string(REGEX REPLACE "^DLL Name: " "" name "${import}")
            string(STRIP "${name}" name)
            string(TOLOWER "${name}" key)
            if(key IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${key})
            set(path)
            foreach(folder IN LISTS ARG_SEARCH)
                if(EXISTS ${folder}/${name})
                    set(path ${folder}/${name})
                    break()
                endif()
            endforeach()
            if(path)
                list(APPEND found ${path})
                list(APPEND queue ${path})
            elseif(NOT EXISTS ${ARG_SYSTEM}/${key} AND NOT key MATCHES "^(api|ext)-ms-win-")
                get_filename_component(importer ${file} NAME)
                message(FATAL_ERROR "${importer} imports ${name}, which is neither in "
                                    "${ARG_SEARCH} nor a DLL of Windows itself")
            endif()
        endforeach()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()
