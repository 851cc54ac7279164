# "an1x-splicor --help" and "--version" of the Windows program (through its
# emulator, Wine), started as a script or a command prompt starts it, with
# standard output on a pipe and on a file: each must print its answer there
# and end, rather than wait on a message box that nobody answers (hence the
# time limit).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(asked --help --version)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${asked}
        RESULT_VARIABLE result OUTPUT_VARIABLE piped ERROR_VARIABLE err TIMEOUT 60)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${asked}
        RESULT_VARIABLE file_result OUTPUT_FILE ${WORK}/told.txt TIMEOUT 60)
    file(READ ${WORK}/told.txt filed)
    if(NOT result EQUAL 0 OR NOT file_result EQUAL 0 OR NOT piped STREQUAL filed)
        message(FATAL_ERROR "an1x-splicor ${asked} (${result}, ${file_result}) printed on a pipe:\n"
            "${piped}\nand in a file:\n${filed}\n${err}")
    endif()
    string(REPLACE "\r\n" "\n" told "${piped}")
    if(asked STREQUAL --help)
        set(expected "^Usage: an1x-splicor \\[options\\] \\[FIRST \\[SECOND\\]\\]\n")
    else()
        set(expected "^an1x-splicor ${VERSION}\n$")
    endif()
    if(NOT told MATCHES "${expected}")
        message(FATAL_ERROR "an1x-splicor ${asked} printed:\n${told}")
    endif()
endforeach()
