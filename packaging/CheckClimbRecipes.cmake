cmake_minimum_required(VERSION 3.25)
# The README and the man page describe a climbing round as the program
# breeds it: climb's help writes the blocks' mutation and the recipes from
# the recipe tables, and the two texts must say the same.
#
#   -DTOOL=an1x-breed -DMAN_PAGE=page -DREADME=README.md -P CheckClimbRecipes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HelpText.cmake)
help_of(help ${TOOL} climb --help)
collapsed(help "${help}")
file(READ ${README} readme)
string(REGEX MATCH "\n### Climbing\n[^#]*" readme "${readme}")
collapsed(readme "${readme}")
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
collapsed(page "${page}")

if(NOT help MATCHES "each block mutated a little more than the last \\(([0-9, and]+) percent")
    message(FATAL_ERROR "the help of climb gives no mutation by block")
endif()
set(blocks "${CMAKE_MATCH_1}")
require_text("The man page" "${page}" "${blocks} percent" "the blocks' mutation")
string(REPLACE " and " ", " block_list "${blocks}")
string(REPLACE ", " ";" block_list "${block_list}")
list(GET block_list 0 first)
list(GET block_list -1 last)
require_text("The README" "${readme}" "${first} % at the top, ${last} % in the last block"
    "the blocks' mutation")

if(NOT help MATCHES "With three picks the recipes are ([^;]+);")
    message(FATAL_ERROR "the help of climb gives no recipes of three picks")
endif()
set(three "${CMAKE_MATCH_1}")
require_text("The README" "${readme}" "${three}" "the recipes of three picks")
require_text("The man page" "${page}" "${three}" "the recipes of three picks")

if(NOT help MATCHES "a round's strongest mutation is ([0-9, or]+) percent")
    message(FATAL_ERROR "the help of climb gives no strongest mutation")
endif()
require_text("The man page" "${page}" "strongest mutation is ${CMAKE_MATCH_1} percent"
    "a round's strongest mutation")
