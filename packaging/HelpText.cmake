# What the checks that hold the man pages and the README to a program's own
# help share. A -P script includes it from its own folder.

# What `tool` prints when run with the arguments after it; the check stops
# when it fails.
function(help_of out_name tool)
    execute_process(COMMAND ${tool} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE help)
    if(NOT result EQUAL 0)
        get_filename_component(program ${tool} NAME_WE)
        list(JOIN ARGN " " arguments)
        message(FATAL_ERROR "${program} ${arguments} exited with ${result}")
    endif()
    set(${out_name} "${help}" PARENT_SCOPE)
endfunction()

# `text` with every run of white space made one space.
function(collapsed out_name text)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    set(${out_name} "${text}" PARENT_SCOPE)
endfunction()

# Stops, saying that `where` does not say `what` as the help does, unless
# `text` holds `part`.
function(require_text where text part what)
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${where} does not say ${what} as the help does: \"${part}\"")
    endif()
endfunction()
