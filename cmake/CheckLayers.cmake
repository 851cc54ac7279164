cmake_minimum_required(VERSION 3.25)
# Refuses an include that runs back up a layer. Run as a script at every
# build (cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake), before the core's
# libraries compile, so that a wrong include fails the build itself, not a
# later test.
#
# Each folder of src/ may include its own headers and those of the folders
# listed for it; an include of any other folder of src/ is an error.
set(AN1X_LAYERS bank sound breeding sysex midi cli ui)
set(allowed_bank bank)
set(allowed_sound bank sound)
set(allowed_breeding bank sound breeding)
set(allowed_sysex bank sound breeding sysex)
set(allowed_midi bank sound breeding sysex midi)
set(allowed_cli bank sound breeding sysex midi cli)
set(allowed_ui bank sound breeding sysex midi ui)

set(violations "")
foreach(layer IN LISTS AN1X_LAYERS)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
            if(target IN_LIST AN1X_LAYERS AND NOT target IN_LIST allowed_${layer})
                file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
                string(APPEND violations "  src/${shown}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "These includes run back up a layer "
        "(bank <- sound <- breeding <- sysex <- midi <- cli, ui):\n${violations}")
endif()
