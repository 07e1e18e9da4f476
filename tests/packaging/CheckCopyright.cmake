# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a Debian copyright file as a machine-readable one (copyright format 1.0, in
# the control-file syntax of Debian Policy 5.1): a header paragraph first, Files
# paragraphs that each state a copyright and a licence, the first of them for every
# file, a stand-alone text for every licence that a Files paragraph only names and
# none that no paragraph names, and no Files pattern that matches nothing, which is
# how a renamed or removed file shows. Every fault is reported with its line.
#   cmake -DCOPYRIGHT=<copyright file> -DSOURCE_DIR=<source tree> -P CheckCopyright.cmake
cmake_minimum_required(VERSION 3.22)

set(FORMAT_URL "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")

# CMake splits a list at semicolons, except within square brackets, and licence texts
# hold both; control characters stand in for them while the file is a list of lines.
string(ASCII 1 SEMICOLON)
string(ASCII 2 OPENING_BRACKET)
string(ASCII 3 CLOSING_BRACKET)

# Restored(<output variable> <text>): the text with the stand-ins replaced back.
function(Restored out text)
    string(REPLACE "${SEMICOLON}" ";" text "${text}")
    string(REPLACE "${OPENING_BRACKET}" "[" text "${text}")
    string(REPLACE "${CLOSING_BRACKET}" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# PatternRegex(<output variable> <Files pattern>): a regular expression for the paths
# that the pattern matches. Paths start at the root of the source tree; * stands for
# any characters and ? for one, both including a slash; a backslash makes *, ? or
# itself literal.
function(PatternRegex out pattern)
    string(ASCII 4 star)
    string(ASCII 5 question)
    string(ASCII 6 backslash)
    string(REPLACE "\\\\" "${backslash}" pattern "${pattern}")
    string(REPLACE "\\*" "${star}" pattern "${pattern}")
    string(REPLACE "\\?" "${question}" pattern "${pattern}")
    string(REGEX REPLACE "([].^$+(){}|[])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    string(REPLACE "?" "." pattern "${pattern}")
    string(REPLACE "${star}" "\\*" pattern "${pattern}")
    string(REPLACE "${question}" "\\?" pattern "${pattern}")
    string(REPLACE "${backslash}" "\\\\" pattern "${pattern}")
    set(${out} "^${pattern}$" PARENT_SCOPE)
endfunction()

# The files of the source tree, as paths from its root. The build folders under build/
# and Git's own records are not part of it.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(source_files)
foreach(entry IN LISTS entries)
    if(entry STREQUAL ".git" OR entry STREQUAL "build")
        continue()
    elseif(IS_DIRECTORY ${SOURCE_DIR}/${entry})
        file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
             ${SOURCE_DIR}/${entry}/*)
        list(APPEND source_files ${found})
    else()
        list(APPEND source_files ${entry})
    endif()
endforeach()

file(READ ${COPYRIGHT} content)
string(REPLACE ";" "${SEMICOLON}" content "${content}")
string(REPLACE "[" "${OPENING_BRACKET}" content "${content}")
string(REPLACE "]" "${CLOSING_BRACKET}" content "${content}")
string(REGEX REPLACE "\n$" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

# Fault(<line number> <text>...): the texts are joined. Quoted text from the file keeps
# its stand-ins until the report is written.
set(faults)
function(Fault number)
    # Each text is read on its own, as ARGN would split one at its semicolons.
    set(text "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last})
        string(APPEND text "${ARGV${i}}")
    endforeach()
    string(REPLACE ";" "${SEMICOLON}" text "${text}")
    set(faults ${faults} "line ${number}: ${text}" PARENT_SCOPE)
endfunction()

# Splits the file into paragraphs and their fields. Paragraph <p> (from 1) begins on
# line P<p>_line and has the fields P<p>_keys, by lower-case name, since field names
# are not case-sensitive. For field <key>: P<p>_<key>_line, P<p>_<key>_first (the value
# on the field's own line), P<p>_<key>_all (all its lines joined by spaces), and
# P<p>_<key>_text (true when continuation lines follow).
set(paragraphs 0)
set(in_paragraph FALSE)
set(field "")
set(number 0)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "")
        set(in_paragraph FALSE)
        set(field "")
    elseif(line MATCHES "^[ \t]+$")
        # Parsers may take such a line for the end of a paragraph, as this one does.
        Fault(${number} "only spaces or tabs; paragraphs are separated by empty lines, and "
                        "an empty line within a field's text is written as \" .\"")
        set(in_paragraph FALSE)
        set(field "")
    elseif(line MATCHES "^[ \t]+(.*)$")
        set(value "${CMAKE_MATCH_1}")
        if(field STREQUAL "")
            Fault(${number} "a continuation line (one that begins with a space) with no "
                            "field before it; an empty line within a field's text is "
                            "written as \" .\"")
            # The lines that follow it are set aside with it rather than reported too.
            set(field "<orphaned>")
        else()
            if(line MATCHES "^ \\..")
                Fault(${number} "a full stop after the space with more after it, which the "
                                "format keeps for later use; an empty line within a field's "
                                "text is a space and a full stop alone")
            endif()
            string(APPEND P${paragraphs}_${field}_all " ${value}")
            set(P${paragraphs}_${field}_text TRUE)
        endif()
    elseif(line MATCHES "^([!-9<-~]+):(.*)$")
        set(name "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" value)
        if(NOT in_paragraph)
            math(EXPR paragraphs "${paragraphs} + 1")
            set(P${paragraphs}_line ${number})
            set(P${paragraphs}_keys)
            set(in_paragraph TRUE)
        endif()
        if(name MATCHES "^[#-]")
            Fault(${number} "the field name ${name} begins with \"#\" or \"-\"")
        endif()
        string(TOLOWER "${name}" field)
        if(field IN_LIST P${paragraphs}_keys)
            Fault(${number} "a second ${name} field in the paragraph that begins on line "
                            "${P${paragraphs}_line}")
            # The first one stands; this one's continuation lines are set aside.
            set(field "<second>")
        else()
            list(APPEND P${paragraphs}_keys ${field})
            set(P${paragraphs}_${field}_line ${number})
            set(P${paragraphs}_${field}_first "${value}")
            set(P${paragraphs}_${field}_all "${value}")
            set(P${paragraphs}_${field}_text FALSE)
        endif()
    else()
        Fault(${number} "\"${line}\" is neither a field (Name: value), nor a continuation "
                        "line (beginning with a space), nor an empty line between paragraphs")
    endif()
endforeach()

# ShortNames(<output variable> <License value>): the licence names in a licence
# expression such as "GPL-2+ or MIT, and BSD-3-clause".
function(ShortNames out expression)
    string(REGEX REPLACE ",?[ \t]+(or|and)[ \t]+" ";" names "${expression}")
    set(${out} ${names} PARENT_SCOPE)
endfunction()

if(paragraphs EQUAL 0)
    message(FATAL_ERROR "${COPYRIGHT}: no paragraphs")
endif()

# The header paragraph. When the first paragraph is a Files paragraph instead, it is
# judged as one.
set(p 1)
if("files" IN_LIST P1_keys)
    set(p 0)
    Fault(${P1_line} "the file begins with a Files paragraph; it must begin with the header "
                     "paragraph, whose first field is Format: ${FORMAT_URL}")
elseif(NOT "format" IN_LIST P1_keys)
    Fault(${P1_line} "the header paragraph that begins here has no Format field; it must "
                     "be Format: ${FORMAT_URL}")
elseif(NOT P1_format_all STREQUAL FORMAT_URL)
    Fault(${P1_format_line} "Format: ${P1_format_all} is not Format: ${FORMAT_URL}")
endif()

# Files paragraphs and stand-alone License paragraphs. The licences named without a
# text are kept as used_<name> (the line that names it first), the stand-alone texts
# as text_<name> (the line of their paragraph).
set(used)
set(texts)
set(first_files TRUE)
if(p EQUAL 1 AND "license" IN_LIST P1_keys AND NOT P1_license_text)
    ShortNames(names "${P1_license_first}")
    foreach(name IN LISTS names)
        list(APPEND used "${name}")
        set(used_${name} ${P1_license_line})
    endforeach()
endif()
while(p LESS paragraphs)
    math(EXPR p "${p} + 1")
    if("files" IN_LIST P${p}_keys)
        string(STRIP "${P${p}_files_all}" patterns)
        string(REGEX REPLACE "[ \t]+" ";" patterns "${patterns}")
        if(patterns STREQUAL "")
            Fault(${P${p}_files_line} "a Files field with no pattern")
        endif()
        if(first_files AND NOT patterns STREQUAL "*")
            Fault(${P${p}_files_line} "the first Files paragraph must be Files: *, for "
                                      "every file, before the ones for some files; it is "
                                      "Files: ${P${p}_files_all}")
        endif()
        set(first_files FALSE)
        foreach(pattern IN LISTS patterns)
            Restored(path_pattern "${pattern}")
            PatternRegex(regex "${path_pattern}")
            set(matched FALSE)
            foreach(file IN LISTS source_files)
                if(file MATCHES "${regex}")
                    set(matched TRUE)
                    break()
                endif()
            endforeach()
            if(NOT matched)
                Fault(${P${p}_files_line} "the Files pattern ${pattern} matches no file of "
                                          "the source tree ${SOURCE_DIR}")
            endif()
        endforeach()
        foreach(required Copyright License)
            string(TOLOWER ${required} key)
            string(STRIP "${P${p}_${key}_all}" value)
            if(NOT key IN_LIST P${p}_keys)
                Fault(${P${p}_line} "the Files paragraph that begins here has no "
                                    "${required} field (Copyright and License are required)")
            elseif(value STREQUAL "")
                Fault(${P${p}_${key}_line} "the ${required} field is empty")
            endif()
        endforeach()
        if("license" IN_LIST P${p}_keys AND NOT P${p}_license_text)
            if(P${p}_license_first STREQUAL "")
                Fault(${P${p}_license_line} "a License field with neither a name nor a text")
            endif()
            ShortNames(names "${P${p}_license_first}")
            foreach(name IN LISTS names)
                if(NOT name IN_LIST used)
                    list(APPEND used "${name}")
                    set(used_${name} ${P${p}_license_line})
                endif()
            endforeach()
        endif()
    elseif("license" IN_LIST P${p}_keys)
        set(name "${P${p}_license_first}")
        if(name STREQUAL "")
            Fault(${P${p}_license_line} "a stand-alone License paragraph with no licence name")
        elseif(name IN_LIST texts)
            Fault(${P${p}_license_line} "a second stand-alone License paragraph for ${name}, "
                                        "after the one on line ${text_${name}}")
        else()
            list(APPEND texts "${name}")
            set(text_${name} ${P${p}_line})
        endif()
        if(NOT P${p}_license_text)
            Fault(${P${p}_license_line} "the stand-alone License paragraph for ${name} has "
                                        "no text (continuation lines after the name)")
        endif()
    else()
        Fault(${P${p}_line} "the paragraph that begins here is neither a Files paragraph nor "
                            "a stand-alone License paragraph")
    endif()
endwhile()

foreach(name IN LISTS used)
    if(NOT name IN_LIST texts)
        Fault(${used_${name}} "the licence ${name} is named without its text, and no "
                              "stand-alone License paragraph gives the text")
    endif()
endforeach()
foreach(name IN LISTS texts)
    if(NOT name IN_LIST used)
        Fault(${text_${name}} "the stand-alone License paragraph for ${name} is used by no "
                              "Files paragraph")
    endif()
endforeach()

if(faults)
    list(SORT faults COMPARE NATURAL)
    list(JOIN faults "\n  " text)
    Restored(text "${text}")
    message(FATAL_ERROR "${COPYRIGHT}:\n  ${text}")
endif()
list(LENGTH texts count)
message(STATUS "${COPYRIGHT}: a machine-readable copyright file, ${paragraphs} paragraphs, "
               "${count} stand-alone licence texts")
