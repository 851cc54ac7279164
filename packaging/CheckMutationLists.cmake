cmake_minimum_required(VERSION 3.25)
# The README and the man page list what mutation never changes, the words
# --keep takes and the named strengths' numbers as the program does: its help
# prints them from the parameter table, the group names and the strengths'
# table, and each item there must stand in both texts.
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
    require_text("The README" "${fixed_readme}" "${name}" "what mutation never changes")
    require_text("The man page" "${fixed_page}" "${name}" "what mutation never changes")
endforeach()
foreach(word IN LISTS words)
    require_text("The README" "${readme}" "`${word}`" "what --keep takes")
    require_text("The man page" "${page}" "${word}" "what --keep takes")
endforeach()

# The strengths: "gentle changes 10 percent of the parameters by up to 10
# percent of their range, medium 20 by up to 25, ..." in the help; the
# README says "Gentle changes about 10 % of the parameters by up to 10 %",
# the man page "gentle changes 10 percent of the parameters by up to 10".
if(NOT help MATCHES "\\(default [a-z]+\\): ([^.]*percent of their range[^-]*) --")
    message(FATAL_ERROR "the help of --strength gives no strengths")
endif()
string(REPLACE " percent of the parameters" "" strengths "${CMAKE_MATCH_1}")
string(REPLACE " percent of their range" "" strengths "${strengths}")
string(REPLACE " changes" "" strengths "${strengths}")
string(REPLACE ", " ";" strengths "${strengths}")
foreach(strength IN LISTS strengths)
    if(NOT strength MATCHES "^([a-z]+) ([0-9]+) by up to ([0-9]+)$")
        message(FATAL_ERROR "the help of --strength says '${strength}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(rate ${CMAKE_MATCH_2})
    set(depth ${CMAKE_MATCH_3})
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    if(NOT readme MATCHES "${first}${rest}[^,.]* ${rate} % [^,.]*up to ${depth} %")
        message(FATAL_ERROR "the README does not say that ${name} changes ${rate} % by up to "
            "${depth} %")
    endif()
    if(NOT page MATCHES "${name}[^,.]* ${rate} percent [^,.]*up to ${depth}[ ,.]")
        message(FATAL_ERROR "the man page does not say that ${name} changes ${rate} percent by "
            "up to ${depth}")
    endif()
endforeach()
