# Runs the command itself through the shell on pipes, as scripts hand it
# data: standard input as /dev/stdin, and a named pipe. From a pipe it must
# read what it reads from a file of the same bytes, first bytes included,
# and what is neither a file nor a pipe it must refuse, saying what it is.
# Then its standard streams where a careless user puts them: standard input
# read from the very file that -o names, standard output into an input,
# standard output on a device that takes nothing (/dev/full), and
# /dev/stdout named as OUT.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs `command` in the shell in WORK; fails unless it exits 0, and gives
# what it printed.
function(shell result_name command)
    shell_exits(ignored 0 "${command}")
    set(${result_name} "${out}" PARENT_SCOPE)
endfunction()

# Runs `command` in the shell in WORK; fails unless it exits `expected`, and
# gives what it printed on standard error.
macro(shell_exits err_name expected command)
    execute_process(COMMAND /bin/sh -c "${command}" WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL ${expected})
        message(FATAL_ERROR "${command} exited with ${result}, not ${expected}: ${err}")
    endif()
    set(${err_name} "${err}")
endmacro()

set(tool "'${TOOL}'")
file(COPY_FILE ${EXAMPLES}/demo-keys-and-pads.an1 ${WORK}/bank.an1)
shell(ignored "${tool} syx bank.an1 -o voices.syx")

foreach(input bank.an1 voices.syx)
    shell(ignored "${tool} convert ${input} -o from-file.an1")
    shell(ignored "cat ${input} | ${tool} convert /dev/stdin -o from-pipe.an1")
    file(SHA256 ${WORK}/from-file.an1 from_file)
    file(SHA256 ${WORK}/from-pipe.an1 from_pipe)
    if(NOT from_file STREQUAL from_pipe)
        message(FATAL_ERROR "convert read other voices from ${input} through a pipe")
    endif()
    shell(told "${tool} info ${input}")
    shell(piped "cat ${input} | ${tool} info /dev/stdin")
    if(NOT told STREQUAL piped)
        message(FATAL_ERROR "info told of ${input} through a pipe:\n${piped}\nnot:\n${told}")
    endif()
endforeach()

# A named pipe is read as its writer fills it. Should the command not read
# it, the writer is let go, so that nothing is left waiting.
shell(ignored "mkfifo named-pipe.syx")
shell(listed "${tool} list voices.syx")
shell(piped "cat voices.syx > named-pipe.syx 2>/dev/null & ${tool} list named-pipe.syx; \
status=$?; dd if=named-pipe.syx iflag=nonblock of=/dev/null 2>/dev/null; exit $status")
if(NOT listed STREQUAL piped)
    message(FATAL_ERROR "list told of a named pipe:\n${piped}\nnot:\n${listed}")
endif()

foreach(refused "/dev/null;is a device, not a file" "${WORK};is a folder")
    list(GET refused 0 path)
    list(GET refused 1 reason)
    execute_process(COMMAND ${TOOL} list ${path} RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 1 OR NOT err STREQUAL "an1x-breed: ${path}: Error Opening File (${reason})\n")
        message(FATAL_ERROR "an1x-breed list ${path} said (${result}): ${err}")
    endif()
endforeach()

# "-" for standard input and output: what one command writes to a pipe, the
# next reads from it, as from a file.
shell(ignored "${tool} syx bank.an1 -o - | ${tool} convert - -o through-pipes.an1")
shell(ignored "${tool} convert voices.syx -o from-file.an1")
file(SHA256 ${WORK}/through-pipes.an1 through_pipes)
file(SHA256 ${WORK}/from-file.an1 from_file)
if(NOT through_pipes STREQUAL from_file)
    message(FATAL_ERROR "convert read other voices from syx -o - through a pipe")
endif()

# A terminal gets no bank: script(1) makes standard output one.
if(SCRIPT)
    execute_process(COMMAND ${SCRIPT} -qec "${tool} convert bank.an1 -o -" /dev/null
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE said)
    if(NOT result EQUAL 2 OR NOT said MATCHES "which is a terminal here")
        message(FATAL_ERROR "convert -o - wrote to a terminal (${result}): ${said}")
    endif()
endif()

file(COPY_FILE ${EXAMPLES}/demo-keys-and-pads.an1 ${WORK}/in.an1)
file(SHA256 ${WORK}/in.an1 before)

# The parent bank on standard input is never replaced by its children.
foreach(output in.an1 ./in.an1)
    shell_exits(err 2 "${tool} mutate - 1 -o ${output} < in.an1")
    if(NOT err MATCHES "^an1x-breed: -o ${output} is the file on standard input; write to")
        message(FATAL_ERROR "mutate - -o ${output} < in.an1 said: ${err}")
    endif()
endforeach()
file(SHA256 ${WORK}/in.an1 after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "mutate replaced the bank it read from standard input")
endif()
shell(ignored "${tool} mutate - 1 -o children.an1 < in.an1")

# /dev/stdout is written as "-" is, to a file and to a pipe.
shell(ignored "${tool} convert in.an1 -o - > dash.an1")
shell(ignored "${tool} convert in.an1 -o /dev/stdout > named.an1")
shell(ignored "${tool} convert in.an1 -o /dev/stdout | cat > piped.an1")
file(SHA256 ${WORK}/dash.an1 dash)
foreach(written named.an1 piped.an1)
    file(SHA256 ${WORK}/${written} sum)
    if(NOT sum STREQUAL dash)
        message(FATAL_ERROR "-o /dev/stdout wrote other bytes than -o - to ${written}")
    endif()
endforeach()

# Standard output that is an input is refused as an OUT that is one is, by
# the file behind it, whether it writes over the input in place or after it.
file(SHA256 ${WORK}/in.an1 before)
foreach(call "mutate in.an1 1 -o - 1<>in.an1" "mutate in.an1 1 -o - >> in.an1"
             "syx in.an1 -o - >> in.an1" "convert in.an1 -o /dev/stdout >> in.an1"
             "mutate - 1 -o - < in.an1 1<>in.an1")
    shell_exits(err 2 "${tool} ${call}")
    file(SHA256 ${WORK}/in.an1 after)
    if(NOT after STREQUAL before OR NOT err MATCHES "writes to standard output, which is")
        message(FATAL_ERROR "an1x-breed ${call} wrote into its input, or said: ${err}")
    endif()
endforeach()

# A full disk takes nothing: every command that prints says so and fails,
# with 1, or with 2, trouble, where 1 says what check and show --diff found.
if(EXISTS /dev/full)
    foreach(call "list in.an1" "show in.an1 1" "info in.an1" "check in.an1" "--help"
                 "list --help" "--version" "convert in.an1 -o -" "show in.an1 1 --diff in.an1 2")
        set(code 1)
        if(call MATCHES "^check|--diff")
            set(code 2)
        endif()
        shell_exits(err ${code} "${tool} ${call} > /dev/full")
        if(NOT err STREQUAL
                "an1x-breed: standard output: Error Writing File (No space left on device)\n")
            message(FATAL_ERROR "an1x-breed ${call} > /dev/full said: ${err}")
        endif()
    endforeach()
endif()
