cmake_minimum_required(VERSION 3.25)
# The Windows and macOS icons are kept rendered in the repository; they must
# come from the current drawing and be files those systems take as icons.
file(SHA256 ${ICONS}/an1x-splicor.svg drawing)
file(STRINGS ${ICONS}/platform-icons.stamp stamp LIMIT_COUNT 1)
if(NOT stamp STREQUAL drawing)
    message(FATAL_ERROR "an1x-splicor.svg changed since the .ico and .icns were made: "
                        "run scripts/render-platform-icons")
endif()
foreach(pair "an1x-splicor.ico|^MS Windows icon resource - 6 icons" "an1x-splicor.icns|^Mac OS X icon")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 expected)
    execute_process(COMMAND ${FILE_COMMAND} --brief ${ICONS}/${name} OUTPUT_VARIABLE kind)
    if(NOT kind MATCHES "${expected}")
        message(FATAL_ERROR "${name} is not what its system expects: ${kind}")
    endif()
endforeach()
