# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shows that CheckCopyright.cmake catches the faults it is there for: each case changes
# one text of the good copyright file, runs the check on the result, and expects it to
# fail with a given report on the faulty line, or, for a change that the format
# allows, to pass.
#   cmake -DCOPYRIGHT=<good copyright file> -DSOURCE_DIR=<source tree>
#         -DSCRATCH_DIR=<dir> -P CheckCopyrightFaults.cmake
cmake_minimum_required(VERSION 3.22)

file(READ ${COPYRIGHT} good)
file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${SCRATCH_DIR})
set(failures)
set(count 0)

# Case(<name> <text of the good file> <its replacement> <report>): the first place
# where the text occurs is replaced. An empty report means that the check must pass.
function(Case name text replacement report)
    math(EXPR count "${count} + 1")
    set(count ${count} PARENT_SCOPE)
    string(FIND "${good}" "${text}" at)
    if(at EQUAL -1)
        set(failures ${failures}
            "${name}: the copyright file no longer holds the text that this case changes"
            PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${good}" 0 ${at} before)
    string(LENGTH "${text}" length)
    math(EXPR after_at "${at} + ${length}")
    string(SUBSTRING "${good}" ${after_at} -1 after)
    set(fixture ${SCRATCH_DIR}/${name})
    file(WRITE ${fixture} "${before}${replacement}${after}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DCOPYRIGHT=${fixture} -DSOURCE_DIR=${SOURCE_DIR}
                            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckCopyright.cmake
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "${report}" found)
    if(report STREQUAL "" AND NOT result EQUAL 0)
        set(failures ${failures} "${name}: failed, though the format allows it:\n${output}"
            PARENT_SCOPE)
    elseif(NOT report STREQUAL "" AND result EQUAL 0)
        set(failures ${failures} "${name}: passed, but should report \"${report}\"" PARENT_SCOPE)
    elseif(found EQUAL -1)
        set(failures ${failures} "${name}: failed without \"${report}\":\n${output}"
            PARENT_SCOPE)
    endif()
endfunction()

set(URL "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
set(GPL_TEXT_BREAK " .\n This program is distributed")
set(CC0_TEXT "License: CC0-1.0\n To the extent possible")

Case(format_not_exact "${URL}\n" "http://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "line 1: Format: http://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ is not")
Case(no_header "Format: ${URL}\nUpstream-Name: Trenumero\n\n" ""
     "line 1: the file begins with a Files paragraph")
Case(header_without_format "Format: ${URL}\n" "Upstream-Contact: nobody\n"
     "line 1: the header paragraph that begins here has no Format field")
Case(empty_line_in_text "${GPL_TEXT_BREAK}" "\n This program is distributed"
     "line 19: a continuation line (one that begins with a space) with no field before it")
Case(spaces_only_line "${GPL_TEXT_BREAK}" " \n This program is distributed"
     "line 18: only spaces or tabs")
Case(full_stop_and_more "${GPL_TEXT_BREAK}" " ..\n This program is distributed"
     "line 18: a full stop after the space with more after it")
Case(not_a_field "Copyright: 2026" "Copyright 2026"
     "line 5: \"Copyright 2026 The Trenumero developers\" is neither a field")
Case(second_field "License: GPL-3.0-or-later\n\nFiles:"
     "License: GPL-3.0-or-later\nLicense: MIT\n\nFiles:"
     "line 7: a second License field in the paragraph that begins on line 4")
Case(files_without_copyright "Copyright: 2026 The Trenumero developers\nLicense: CC0-1.0\n"
     "License: CC0-1.0\n"
     "line 8: the Files paragraph that begins here has no Copyright field")
Case(files_without_license "License: CC0-1.0\n\n" "\n"
     "line 8: the Files paragraph that begins here has no License field")
Case(first_files_not_all "Files: *\n" "Files: src/*\n"
     "line 4: the first Files paragraph must be Files: *")
Case(licence_without_text "License: CC0-1.0\n\n" "License: MIT\n\n"
     "line 11: the licence MIT is named without its text")
Case(licence_text_unused "can be found in \"/usr/share/common-licenses/CC0-1.0\".\n"
     "can be found in \"/usr/share/common-licenses/CC0-1.0\".\n\nLicense: MIT\n Permission.\n"
     "line 43: the stand-alone License paragraph for MIT is used by no Files paragraph")
Case(licence_paragraph_without_text "${CC0_TEXT}"
     "License: CC0-1.0\n\nComment: To the extent possible"
     "line 30: the stand-alone License paragraph for CC0-1.0 has no text")
Case(pattern_matches_nothing "resources/cz.trenumero.Trenumero.metainfo.xml"
     "resources/cz.trenumero.Trenumero.appdata.xml"
     "line 8: the Files pattern resources/cz.trenumero.Trenumero.appdata.xml matches no file")
Case(wildcard_matches_nothing "resources/cz.trenumero.Trenumero.desktop" "resources/*.desktop.in"
     "line 8: the Files pattern resources/*.desktop.in matches no file")
# The format's wildcards match across folders, unlike a shell's.
Case(wildcard_across_folders "resources/cz.trenumero.Trenumero.metainfo.xml" "*.metainfo.xml" "")
Case(one_character_wildcard "resources/cz.trenumero.Trenumero.desktop"
     "resources/cz.trenumero.Trenumero.deskto?" "")

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "cases that the check judged otherwise than expected:\n  ${text}")
endif()
message(STATUS "all ${count} changes of ${COPYRIGHT} judged as expected")
