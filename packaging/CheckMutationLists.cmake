cmake_minimum_required(VERSION 3.25)
# The README and the man page list what mutation never changes and the words
# --keep takes as the program does: its help prints both from the parameter
# table and the group names, and each item there must stand in both texts.
#
#   -DTOOL=an1x-breed -DMAN_PAGE=page -DREADME=README.md -P CheckMutationLists.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HelpText.cmake)
help_of(help ${TOOL} mutate --help)

# The items of an English list: "a, b, c and d".
function(list_items out_name text)
    string(REPLACE " and " ", " text "${text}")
    string(REPLACE ", " ";" items "${text}")
    set(${out_name} ${items} PARENT_SCOPE)
endfunction()

collapsed(help "${help}")
# The README's list is its section on what mutation never changes; the man
# page's, the entry of mutate.
file(READ ${README} readme)
string(REGEX MATCH "\n#### What mutation never changes\n[^#]*" fixed_readme "${readme}")
collapsed(readme "${readme}")
collapsed(fixed_readme "${fixed_readme}")
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
string(FIND "${page}" "\n.BI mutate " from)
string(SUBSTRING "${page}" ${from} -1 fixed_page)
string(FIND "${fixed_page}" "\n.TP\n" to)
string(SUBSTRING "${fixed_page}" 0 ${to} fixed_page)
collapsed(page "${page}")
collapsed(fixed_page "${fixed_page}")

if(NOT help MATCHES "Never changed: the name, (.*), nor any part")
    message(FATAL_ERROR "the help of mutate lists nothing it never changes")
endif()
list_items(fixed "${CMAKE_MATCH_1}")
if(NOT help MATCHES "the sections (.*) and the groups (.*) \\(both scenes\\)")
    message(FATAL_ERROR "the help of --keep lists no words")
endif()
list_items(words "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}")

foreach(name IN LISTS fixed)
    foreach(where fixed_readme fixed_page)
        string(FIND "${${where}}" "${name}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${where}: ${name} is not named among what mutation never "
                "changes")
        endif()
    endforeach()
endforeach()
foreach(word IN LISTS words)
    string(FIND "${readme}" "`${word}`" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the README does not say what --keep ${word} keeps")
    endif()
    string(FIND "${page}" "${word}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the man page does not name --keep ${word}")
    endif()
endforeach()
