cmake_minimum_required(VERSION 3.25)
# A man page must format without warnings and describe what the program's own
# usage text names: each command and option in the usage has its entry, and
# no entry names one the program lacks. Its synopsis and the README's agree
# with the usage on the operands: the page's SYNOPSIS and the README hold
# each command's name and operands as the usage shows them
# ("an1x-breed show BANK POS [--diff BANK2 POS2]", "an1x-splicor [FIRST [SECOND]]").
#
# The page in the source tree reads as it is, with no placeholder a build
# fills in; the page built names the version in its title line.
#
#   -DGROFF=groff -DMAN_PAGE=page -DTOOL=program -DREADME=README.md
#   -DSOURCE_PAGE=doc/program.1 -DVERSION=x.y.z -P CheckManPage.cmake
file(READ ${SOURCE_PAGE} source)
string(REGEX MATCH "@[A-Za-z_]+@" placeholder "${source}")
if(placeholder)
    message(FATAL_ERROR "${SOURCE_PAGE} holds ${placeholder}, which only a build fills in")
endif()
file(STRINGS ${MAN_PAGE} title REGEX "^\\.TH ")
if(NOT title MATCHES "\"AN1x Splicor ${VERSION}\"")
    message(FATAL_ERROR "${MAN_PAGE}: the title line does not name version ${VERSION}: ${title}")
endif()
execute_process(COMMAND ${GROFF} -man -ww -z ${MAN_PAGE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "groff warns about ${MAN_PAGE}:\n${output}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/HelpText.cmake)
get_filename_component(program ${TOOL} NAME_WE)
help_of(usage ${TOOL} --help)

# The page as it reads, in plain characters: its synopsis, and its entries,
# each a .TP paragraph whose first line names what it describes.
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${MAN_PAGE}
    OUTPUT_VARIABLE rendered ERROR_QUIET)
string(REGEX MATCH "\nSYNOPSIS\n.*\nDESCRIPTION\n" synopsis "${rendered}")
collapsed(synopsis "${synopsis}")
file(READ ${README} readme)
collapsed(readme "${readme}")
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")

# The words that the entries between the sections `first` and `after` name:
# the first word of each heading, and every option in it.
function(entry_words out_name first after)
    string(REGEX MATCH "\n\\.SH ${first}\n.*\n\\.SH ${after}\n" entries "${page}")
    string(REGEX MATCHALL "\\.TP\n[^\n]+" headings "${entries}")
    set(words_named)
    foreach(heading IN LISTS headings)
        string(REGEX REPLACE "^\\.TP\n\\.[A-Z]+ " "" heading "${heading}")
        string(REGEX REPLACE "\"[^\"]*\"" " " heading "${heading}")
        separate_arguments(words UNIX_COMMAND "${heading}")
        list(GET words 0 first_word)
        list(APPEND words_named ${first_word})
        foreach(word IN LISTS words)
            if(word MATCHES "^--?[a-z]")
                list(APPEND words_named ${word})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES words_named)
    set(${out_name} ${words_named} PARENT_SCOPE)
endfunction()

# Fails unless the page's synopsis and the README hold `wanted`.
function(check_synopsis wanted)
    foreach(where synopsis readme)
        string(FIND "${${where}}" "${wanted}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the ${where} of ${program} lacks \"${wanted}\", as the usage "
                "has it")
        endif()
    endforeach()
endfunction()

set(in_usage)
if(program STREQUAL "an1x-breed")
    string(REGEX MATCHALL "an1x-breed [a-z][a-z-]*" commands "${usage}")
    foreach(command IN LISTS commands)
        string(REPLACE "an1x-breed " "" command "${command}")
        list(APPEND in_usage ${command})
    endforeach()
    # Each command's name and operands, up to its first option: operands in
    # capitals, optional ones in brackets, with the flag that brings them
    # where a flag does.
    string(REGEX REPLACE "\n +([^ a])" " \\1" joined "${usage}")
    string(REGEX MATCHALL "\n  an1x-breed [a-z][a-z-]*[^\n]*" synopses "${joined}")
    foreach(line IN LISTS synopses)
        string(REGEX MATCH
            "an1x-breed [a-z][a-z-]*(( [A-Z][A-Z0-9]*(\\.\\.\\.)?)|( \\[[A-Z][^]]*\\])|( \\[--[a-z0-9-]+( [A-Z][A-Z0-9]*)( [A-Z][A-Z0-9]*)+\\]))*"
            operands "${line}")
        check_synopsis("${operands}")
    endforeach()
    # Brackets would split CMake lists oddly, and the tool's own name is no option.
    string(REGEX REPLACE "[][]|an1x-breed" " " usage "${usage}")
    string(REGEX MATCHALL "[ \n]--?[a-z][a-z0-9-]*" options "${usage}")
    entry_words(in_page COMMANDS "EXIT STATUS")
else()
    # Qt's usage: "Usage: PATH [options] OPERANDS", then a line for each option.
    string(REGEX MATCH "Usage: [^ ]+ \\[options\\] ([^\n]*)" line "${usage}")
    check_synopsis("${program} ${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "\n  (-[a-z], )?--[a-z-]+" options "${usage}")
    string(REPLACE "," "" options "${options}")
    string(REGEX REPLACE "[ \n]+" ";" options "${options}")
    entry_words(in_page OPTIONS "EXIT STATUS")
endif()
foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    if(NOT option STREQUAL "")
        list(APPEND in_usage ${option})
    endif()
endforeach()
list(REMOVE_DUPLICATES in_usage)

foreach(word IN LISTS in_usage)
    if(NOT word IN_LIST in_page)
        message(FATAL_ERROR "the man page has no entry for ${word}, which the usage names")
    endif()
endforeach()
foreach(word IN LISTS in_page)
    if(NOT word IN_LIST in_usage AND NOT word MATCHES "^(-h|--help)$")
        message(FATAL_ERROR "the man page describes ${word}, which the usage does not name")
    endif()
endforeach()
message(STATUS "man page entries: ${in_page}")
