# The libraries of a folder split into rooms (src/ui/, src/breeding/; see
# cmake/Layers.cmake): one static library an1x_FOLDER_NAME per room, which
# links privately the rooms of its folder that allowed_FOLDER/NAME names, so
# that the links come from the one statement of the graph the includes are
# checked against.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Adds an1x_FOLDER_NAME from the SOURCES in the room FOLDER/NAME.
function(an1x_room_library folder name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "The library of src/${folder}/${name} takes only SOURCES; the rooms "
            "it links are its allowed_${folder}/${name} list in cmake/Layers.cmake")
    endif()
    if(NOT "${folder}/${name}" IN_LIST AN1X_LAYERS)
        message(FATAL_ERROR "src/${folder}/${name} is no layer: add it and its "
            "allowed_${folder}/${name} list to cmake/Layers.cmake")
    endif()
    add_library(an1x_${folder}_${name} STATIC ${arg_SOURCES})
    target_include_directories(an1x_${folder}_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(layer IN LISTS allowed_${folder}/${name})
        if(layer MATCHES "^${folder}/(.+)$" AND NOT CMAKE_MATCH_1 STREQUAL name)
            target_link_libraries(an1x_${folder}_${name} PRIVATE an1x_${folder}_${CMAKE_MATCH_1})
        endif()
    endforeach()
    add_dependencies(an1x_${folder}_${name} an1x_layer_check)
endfunction()
