# Runs the command itself through the shell with its standard streams where
# a careless user puts them: standard input read from the very file that -o
# names, standard output on a device that takes nothing (/dev/full), and
# /dev/stdout named as OUT.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs `command` in the shell in WORK; fails unless it exits `expected`, and
# gives what it printed on standard error.
function(shell err_name expected command)
    execute_process(COMMAND /bin/sh -c "${command}" WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL expected)
        message(FATAL_ERROR "${command} exited with ${result}, not ${expected}: ${err}")
    endif()
    set(${err_name} "${err}" PARENT_SCOPE)
endfunction()

set(tool "'${TOOL}'")
file(COPY_FILE ${EXAMPLES}/demo-keys-and-pads.an1 ${WORK}/in.an1)
file(SHA256 ${WORK}/in.an1 before)

# The parent bank on standard input is never replaced by its children.
foreach(output in.an1 ./in.an1)
    shell(err 2 "${tool} mutate - 1 -o ${output} < in.an1")
    if(NOT err MATCHES "^an1x-breed: -o ${output} is the file on standard input; write to")
        message(FATAL_ERROR "mutate - -o ${output} < in.an1 said: ${err}")
    endif()
endforeach()
file(SHA256 ${WORK}/in.an1 after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "mutate replaced the bank it read from standard input")
endif()
shell(ignored 0 "${tool} mutate - 1 -o children.an1 < in.an1")

# /dev/stdout is written as "-" is, to a file and to a pipe.
shell(ignored 0 "${tool} convert in.an1 -o - > dash.an1")
shell(ignored 0 "${tool} convert in.an1 -o /dev/stdout > named.an1")
shell(ignored 0 "${tool} convert in.an1 -o /dev/stdout | cat > piped.an1")
file(SHA256 ${WORK}/dash.an1 dash)
foreach(written named.an1 piped.an1)
    file(SHA256 ${WORK}/${written} sum)
    if(NOT sum STREQUAL dash)
        message(FATAL_ERROR "-o /dev/stdout wrote other bytes than -o - to ${written}")
    endif()
endforeach()

# A full disk takes nothing: every command that prints says so and fails.
if(EXISTS /dev/full)
    foreach(call "list in.an1" "show in.an1 1" "info in.an1" "check in.an1" "--help"
                 "list --help" "--version" "convert in.an1 -o -")
        shell(err 1 "${tool} ${call} > /dev/full")
        if(NOT err STREQUAL
                "an1x-breed: standard output: Error Writing File (No space left on device)\n")
            message(FATAL_ERROR "an1x-breed ${call} > /dev/full said: ${err}")
        endif()
    endforeach()
endif()
