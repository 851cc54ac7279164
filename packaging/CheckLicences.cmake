cmake_minimum_required(VERSION 3.25)
# Every library linked into the programs or shipped beside them has a row in
# packaging/Components.cmake, and the text of each counted row's licence is
# where the row says. UNLICENSED and TEXTS come with "|" between items.
string(REPLACE "|" ";" UNLICENSED "${UNLICENSED}")
string(REPLACE "|" ";" TEXTS "${TEXTS}")
if(UNLICENSED)
    message(FATAL_ERROR "No row of packaging/Components.cmake says under which licence these "
                        "libraries, linked in or shipped, are: ${UNLICENSED}")
endif()
foreach(text IN LISTS TEXTS)
    if(NOT EXISTS "${text}")
        message(FATAL_ERROR "The licence text ${text} is missing")
    endif()
    file(SIZE "${text}" size)
    if(size EQUAL 0)
        message(FATAL_ERROR "The licence text ${text} is empty")
    endif()
endforeach()
