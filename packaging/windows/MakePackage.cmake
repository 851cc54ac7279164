# Run by the windows-package target (WindowsPackage.cmake): installs the
# build into OUT/NAME, checks that it holds exactly the LISTED files (given
# with "|" between them), strips its programs and DLLs, zips it and builds
# the installer from it.
set(folder ${OUT}/${NAME})
string(REPLACE "|" ";" LISTED "${LISTED}")
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${folder}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed RELATIVE ${folder} ${folder}/*)
list(SORT installed)
list(SORT LISTED)
if(NOT installed STREQUAL LISTED)
    set(unlisted ${installed})
    list(REMOVE_ITEM unlisted ${LISTED})
    set(missing ${LISTED})
    list(REMOVE_ITEM missing ${installed})
    message(FATAL_ERROR "The Windows folder is not what the install rules list.\n"
        "Installed but not listed: ${unlisted}\nListed but not installed: ${missing}")
endif()

# Each part's licence text is there, and the list names each part.
file(READ ${folder}/licences/README.txt list)
file(STRINGS ${LICENCES} parts)
foreach(part IN LISTS parts)
    string(FIND "${list}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "licences/README.txt does not name ${part}")
    endif()
endforeach()

# The programs, Qt and the MinGW runtime come with their symbols, which a
# user's machine never reads (the C++ runtime alone is three quarters
# symbols); the build's own copies keep theirs for debugging.
if(NOT STRIP)
    message(FATAL_ERROR "The package needs MinGW's strip (CMAKE_STRIP)")
endif()
file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${NAME}.zip --format=zip ${NAME}
    WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)

if(NOT MAKENSIS)
    message(FATAL_ERROR "The installer needs NSIS's makensis (Debian's nsis package)")
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} "-DPUBLISHER=${PUBLISHER}" -DSOURCE=${folder}
        -DFILES=${FILES} -DICON=${ICON} -DOUTFILE=${OUT}/${NAME}-setup.exe ${NSI}
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Made ${OUT}/${NAME}, ${NAME}.zip and ${NAME}-setup.exe")
