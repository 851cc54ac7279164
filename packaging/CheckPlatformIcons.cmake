cmake_minimum_required(VERSION 3.25)
# The icons kept in the repository are what make-pictures paints now from the
# window icon's drawing (resources/pictures/make_pictures.cpp): painted again
# into a scratch folder, every file must come out the same, and the Windows
# and macOS files must be what those systems take as icons.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/pictures ${WORK}/icons)
execute_process(COMMAND ${MAKE_PICTURES} ${WORK}/pictures ${WORK}/icons COMMAND_ERROR_IS_FATAL ANY)
foreach(folder pictures icons)
    file(GLOB painted RELATIVE ${WORK}/${folder} ${WORK}/${folder}/*)
    foreach(name IN LISTS painted)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${folder}/${name}
                                ${RESOURCES}/${folder}/${name} RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "resources/${folder}/${name} is not what make_pictures.cpp paints: "
                                "cmake --build build --target pictures")
        endif()
    endforeach()
endforeach()
foreach(pair "an1x-splicor.ico|^MS Windows icon resource - 6 icons" "an1x-splicor.icns|^Mac OS X icon")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 expected)
    execute_process(COMMAND ${FILE_COMMAND} --brief ${RESOURCES}/icons/${name} OUTPUT_VARIABLE kind)
    if(NOT kind MATCHES "${expected}")
        message(FATAL_ERROR "${name} is not what its system expects: ${kind}")
    endif()
endforeach()
