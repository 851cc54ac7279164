# Runs the command itself (a Windows build through its emulator, Wine) on the
# demo banks copied into a folder with a Cyrillic name under Greek and CJK
# names, and fails unless it writes what it writes for plain names. The
# words reach main as the system hands them over, so on Windows this checks
# that main takes them in full, not through the system's code page.
file(REMOVE_RECURSE ${WORK})

function(run_tool folder bank1 bank2 output)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${EXAMPLES}/demo-keys-and-pads.an1 ${folder}/${bank1})
    file(COPY_FILE ${EXAMPLES}/demo-bass-and-leads.an1 ${folder}/${bank2})
    set(in1 ${folder}/${bank1})
    set(in2 ${folder}/${bank2})
    set(out ${folder}/${output})
    foreach(call "classic;${in1};1;${in2};3;-o;${out}.an1" "syx;${in2};-o;${out}.syx"
            "convert;${out}.syx;-o;${out}-back.an1" "list;${in1}")
        execute_process(COMMAND ${EMULATOR} ${TOOL} ${call}
            RESULT_VARIABLE result OUTPUT_VARIABLE listed ERROR_VARIABLE err)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "an1x-breed ${call} failed (${result}): ${err}")
        endif()
    endforeach()
    file(SHA256 ${out}.an1 bank)
    file(SHA256 ${out}.syx syx)
    file(SHA256 ${out}-back.an1 back)
    set(written "${bank} ${syx} ${back} ${listed}" PARENT_SCOPE)

    # A missing bank is named in the error as it was given.
    execute_process(COMMAND ${EMULATOR} ${TOOL} list ${in1}x RESULT_VARIABLE result ERROR_VARIABLE err)
    string(FIND "${err}" "an1x-breed: ${in1}x: Error Opening File (" at)
    if(NOT result EQUAL 1 OR NOT at EQUAL 0)
        message(FATAL_ERROR "an1x-breed list of a missing bank said (${result}): ${err}")
    endif()
endfunction()

run_tool(${WORK}/plain one.an1 two.an1 out)
set(plain "${written}")
run_tool(${WORK}/Банк Τράπεζα.an1 音色.an1 Банк)
if(NOT written STREQUAL plain)
    message(FATAL_ERROR "an1x-breed wrote other bytes at paths with Cyrillic, Greek and CJK names")
endif()
