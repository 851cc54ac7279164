cmake_minimum_required(VERSION 3.25)
# Refuses an include that runs back up a layer. Run as a script at every
# build (cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake), before the core's
# libraries compile, so that a wrong include fails the build itself, not a
# later test.
#
# Each folder of src/ may include its own headers and those of the folders
# listed for it; an include of any other folder of src/ is an error, however
# it is spelled: "ui/main/Main.h" and <ui/main/Main.h> through the include
# path, and "../ui/main/Main.h" (or any other path with "..") from the
# including file's own folder, where the compiler looks first for a quoted
# include. The rooms of src/ui/ (one a window) and of src/breeding/ are
# layers of their own, and a file of those folders outside a room is refused.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

cmake_path(SET source_root NORMALIZE "${SOURCE_DIR}/")

# Sets `out_name` to the folder of src/ that `included`, taken from
# `base_dir`, lands in (for a folder split into rooms, the room under it), or
# to nothing when it lands outside src/ or in no folder of it.
function(landing_layer out_name base_dir included)
    cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${base_dir}" NORMALIZE
        OUTPUT_VARIABLE resolved)
    set(layer "")
    cmake_path(IS_PREFIX source_root "${resolved}" inside)
    if(inside)
        file(RELATIVE_PATH relative "${source_root}" "${resolved}")
        if(relative MATCHES "^([^/]+)/")
            set(layer "${CMAKE_MATCH_1}")
            if(layer IN_LIST AN1X_ROOMED_FOLDERS AND relative MATCHES "^([^/]+/[^/]+)/")
                set(layer "${CMAKE_MATCH_1}")
            endif()
        endif()
    endif()
    set(${out_name} "${layer}" PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
set(violations "")
foreach(folder IN LISTS AN1X_ROOMED_FOLDERS)
    file(GLOB outside_rooms ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS outside_rooms)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        string(APPEND violations "  src/${shown}: in no room of src/${folder}/\n")
    endforeach()
endforeach()
foreach(layer IN LISTS AN1X_LAYERS)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH source_dir)
        file(STRINGS ${source} includes REGEX "${include_line}")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "${include_line}" ignored "${line}")
            set(quote "${CMAKE_MATCH_1}")
            set(included "${CMAKE_MATCH_2}")
            # Through the include path, src/ itself.
            landing_layer(targets "${source_root}" "${included}")
            # A quoted include is looked for beside the including file first.
            if(quote STREQUAL "\"")
                landing_layer(beside "${source_dir}" "${included}")
                list(APPEND targets ${beside})
            endif()
            foreach(target IN LISTS targets)
                if(target IN_LIST AN1X_LAYERS AND NOT target IN_LIST allowed_${layer})
                    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
                    string(APPEND violations "  src/${shown}: ${line}\n")
                    break()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "These includes run back up a layer, or these files sit in no "
        "room (cmake/Layers.cmake lists the rooms and what each layer may include):\n"
        "${violations}")
endif()
