# The licences of what the programs are made of (Components.cmake), worked out
# from what they link: the Windows folder gets each part's licence text in
# licences/ beside the programs, the Debian package names each part in its
# copyright file, and the About window lists them (LicensedComponents.h).
# Comes after src/, where every target the programs link is known, and after
# every rule that installs a library.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Components.cmake)

# The name a library is matched by, in lower case: a file's name without its
# folder, "lib" and everything from the first dot; a target's own name.
function(an1x_library_name item out)
    if(item MATCHES "::")
        set(name "${item}")
    else()
        get_filename_component(name "${item}" NAME)
        string(REGEX REPLACE "^-l" "" name "${name}")
        string(REGEX REPLACE "^lib" "" name "${name}")
        string(REGEX REPLACE "\\..*$" "" name "${name}")
    endif()
    string(TOLOWER "${name}" name)
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Whether NAME, or a target's name without its namespace, matches PATTERN.
function(an1x_name_matches name pattern out)
    string(REGEX REPLACE "^.*::" "" bare "${name}")
    set(${out} FALSE PARENT_SCOPE)
    if(NOT pattern STREQUAL "" AND (name MATCHES "${pattern}" OR bare MATCHES "${pattern}"))
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# Walks what ITEM links, through every target on the way, adding to the
# global properties AN1X_LINKED (every library's name) and AN1X_LINKED_STATIC
# (those linked in as archives, which end up inside the programs).
function(an1x_walk_links item)
    # A library linked only at link time, or only in the build, is linked.
    string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):([^$<>]*)>$" "\\2" item "${item}")
    # Of another generator expression (or a piece of one that held a list),
    # the targets it may give, its conditions aside.
    if(item MATCHES "[$<>]")
        string(REGEX MATCHALL "[A-Za-z0-9_]+::[A-Za-z0-9_]+" targets "${item}")
        foreach(target IN LISTS targets)
            an1x_walk_links("${target}")
        endforeach()
        return()
    endif()
    # A link made from another folder (target_link_libraries there) comes
    # between markers "::@(FOLDER)" and "::@", which are no libraries.
    if(item STREQUAL "" OR item MATCHES "^-[^l]" OR item MATCHES "^::@")
        return()
    endif()
    get_property(seen GLOBAL PROPERTY AN1X_WALKED)
    if(item IN_LIST seen)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY AN1X_WALKED "${item}")
    if(NOT TARGET "${item}")
        an1x_library_name("${item}" name)
        set_property(GLOBAL APPEND PROPERTY AN1X_LINKED "${name}")
        # A pkg-config target made in another folder is not seen here. On
        # Windows, where the libraries are archives, what its module links
        # statically is what went into the programs.
        if(WIN32 AND PKG_CONFIG_EXECUTABLE AND name MATCHES "^pkgconfig::(.*)$")
            execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --static --libs-only-l
                                    ${CMAKE_MATCH_1}
                OUTPUT_VARIABLE flags RESULT_VARIABLE failed ERROR_QUIET)
            if(NOT failed)
                separate_arguments(flags UNIX_COMMAND "${flags}")
                foreach(flag IN LISTS flags)
                    an1x_walk_links("${flag}")
                endforeach()
            endif()
        endif()
        if(item MATCHES "\\.(a|lib)$" AND NOT item MATCHES "\\.dll\\.a$")
            set_property(GLOBAL APPEND PROPERTY AN1X_LINKED_STATIC "${name}")
        endif()
        return()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
        an1x_walk_links("${aliased}")
        return()
    endif()
    get_target_property(type "${item}" TYPE)
    get_target_property(imported "${item}" IMPORTED)
    set(links "")
    if(imported)
        an1x_library_name("${item}" name)
        set_property(GLOBAL APPEND PROPERTY AN1X_LINKED "${name}")
        if(type STREQUAL "STATIC_LIBRARY")
            set_property(GLOBAL APPEND PROPERTY AN1X_LINKED_STATIC "${name}")
        endif()
        get_target_property(configurations "${item}" IMPORTED_CONFIGURATIONS)
        set(properties IMPORTED_LOCATION IMPORTED_IMPLIB)
        foreach(configuration IN LISTS configurations)
            list(APPEND properties IMPORTED_LOCATION_${configuration} IMPORTED_IMPLIB_${configuration})
        endforeach()
        foreach(property IN LISTS properties)
            get_target_property(location "${item}" ${property})
            if(location)
                an1x_library_name("${location}" name)
                set_property(GLOBAL APPEND PROPERTY AN1X_LINKED "${name}")
            endif()
        endforeach()
    elseif(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links "${item}" LINK_LIBRARIES)
    endif()
    get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
        if(link)
            an1x_walk_links("${link}")
        endif()
    endforeach()
endfunction()

# The programs, and on Windows the libraries shipped beside them.
foreach(program an1x-splicor an1x-breed an1x-midi-ports)
    if(TARGET ${program})
        an1x_walk_links(${program})
    endif()
endforeach()
get_property(linked GLOBAL PROPERTY AN1X_LINKED)
get_property(linked_static GLOBAL PROPERTY AN1X_LINKED_STATIC)
foreach(file IN LISTS AN1X_INSTALLED_FILES)
    if(file MATCHES "\\.dll$" AND NOT file MATCHES "(^|/)an1x-[^/]*$")
        an1x_library_name("${file}" name)
        list(APPEND linked "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES linked)

# The rows that count, each as NAME, VERSION, SOURCE (the Debian source
# package and its version), LICENCE and TEXTS in variables component_N_*;
# and each library that no row is for, among those that ship with the
# programs: on Windows all of them (libraries built for it are linked in
# or shipped beside the programs), elsewhere the archives linked in (the
# system's libraries come with their own licences).
set(AN1X_LICENSED "")
if(WIN32)
    set(unmatched ${linked})
else()
    set(unmatched ${linked_static})
endif()
set(index 0)
foreach(row IN LISTS AN1X_COMPONENTS)
    string(REPLACE " | " ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 version)
    list(GET row 2 licence)
    list(GET row 3 texts)
    list(GET row 4 pattern)
    set(counts FALSE)
    if(pattern STREQUAL "")
        set(counts TRUE)
    endif()
    foreach(library IN LISTS linked)
        an1x_name_matches("${library}" "${pattern}" matches)
        if(matches)
            set(counts TRUE)
            list(REMOVE_ITEM unmatched "${library}")
        endif()
    endforeach()
    if(NOT counts)
        continue()
    endif()
    set(source "")
    if(version MATCHES "^=(.*)")
        set(version "${CMAKE_MATCH_1}")
    else()
        execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version} \${Version}" ${version}
            OUTPUT_VARIABLE source RESULT_VARIABLE failed ERROR_QUIET)
        if(failed OR source STREQUAL "")
            message(FATAL_ERROR "${name} is linked in, but its Debian package ${version} is not "
                                "installed: scripts/install-deps installs it")
        endif()
        # The upstream version: no epoch, Debian revision or repacking suffix.
        string(REGEX REPLACE "^.* ([0-9]+:)?([^-+~ ]*)[^ ]*$" "\\2" version "${source}")
        string(REGEX REPLACE " [^ ]*$" "" source "${source}")
    endif()
    string(REPLACE "," ";" texts "${texts}")
    list(TRANSFORM texts REPLACE "^([^/]+)$" "/usr/share/common-licenses/\\1")
    foreach(variable name version source licence texts)
        set(component_${index}_${variable} "${${variable}}")
    endforeach()
    list(APPEND AN1X_LICENSED ${index})
    math(EXPR index "${index} + 1")
endforeach()
set(AN1X_UNLICENSED "")
foreach(library IN LISTS unmatched)
    an1x_name_matches("${library}" "${AN1X_SYSTEM_LIBRARIES}" system)
    if(NOT system)
        list(APPEND AN1X_UNLICENSED "${library}")
    endif()
endforeach()

# One line for each part: "NAME VERSION: LICENCE", and where its source is.
set(AN1X_LICENCE_LINES "")
foreach(index IN LISTS AN1X_LICENSED)
    set(line "${component_${index}_name} ${component_${index}_version}: ${component_${index}_licence}")
    if(component_${index}_source)
        string(REPLACE " " " version " source "${component_${index}_source}")
        string(APPEND line ", its source Debian's package ${source}")
    endif()
    list(APPEND AN1X_LICENCE_LINES "${line}")
endforeach()

# For the About window: the parts of the desktop program.
set(rows "")
foreach(index IN LISTS AN1X_LICENSED)
    string(APPEND rows "    {\"${component_${index}_name}\", \"${component_${index}_version}\", "
                       "\"${component_${index}_licence}\", \"${component_${index}_source}\"},\n")
endforeach()
if(WIN32)
    set(texts_place "licences")
else()
    file(RELATIVE_PATH texts_place /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DOCDIR}/copyright)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/LicensedComponents.h CONTENT
"// Written by packaging/Licences.cmake from packaging/Components.cmake.
#pragma once

namespace an1x {

struct LicensedComponent {
    const char* name;
    const char* version;
    const char* licence; // SPDX
    const char* source;  // Debian's source package and its version, or empty
};

inline constexpr LicensedComponent kLicensedComponents[] = {
${rows}};

// Where the licences' whole texts are, from the installed program's folder.
inline constexpr const char* kLicenceTextsPlace = \"${texts_place}\";

} // namespace an1x
")

if(WIN32)
    # Each part's licence text in licences/NAME.txt, and a list of them.
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/licences)
    file(REMOVE_RECURSE ${folder})
    list(JOIN AN1X_LICENCE_LINES "\r\n" lines)
    file(WRITE ${folder}/README.txt
        "${PROJECT_NAME} ${PROJECT_VERSION} is made of these parts, each under its own licence, "
        "whose whole text is in the file of its name in this folder:\r\n\r\n${lines}\r\n\r\n"
        "Each library was built from the Debian source package named, with Debian's patches and "
        "no others (apt-get source PACKAGE=VERSION fetches it; the build's options are in "
        "scripts/windows-deps of ${PROJECT_NAME}'s source). Qt is the DLLs whose names begin "
        "with Qt6 and those in platforms and styles, which a build of your own of the same "
        "version may replace.\r\n")
    set(AN1X_LICENCE_FILES licences/README.txt)
    foreach(index IN LISTS AN1X_LICENSED)
        string(REGEX REPLACE "[^A-Za-z0-9.+-]+" "-" file "${component_${index}_name}")
        set(text "")
        foreach(part IN LISTS component_${index}_texts)
            file(READ ${part} content)
            string(APPEND text "${content}\n")
        endforeach()
        file(WRITE ${folder}/${file}.txt "${text}")
        list(APPEND AN1X_LICENCE_FILES licences/${file}.txt)
    endforeach()
    install(DIRECTORY ${folder}/ DESTINATION licences)
    list(APPEND AN1X_INSTALLED_FILES ${AN1X_LICENCE_FILES})
endif()

if(AN1X_FREEDESKTOP)
    # The Debian package's copyright file. The libraries come as Debian
    # packages of their own, each with its copyright file; this one names them.
    set(parts "")
    foreach(line IN LISTS AN1X_LICENCE_LINES)
        string(APPEND parts " ${line}\n")
    endforeach()
    set(copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
    file(CONFIGURE OUTPUT ${copyright} @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @PROJECT_NAME@
Upstream-Contact: @AN1X_PACKAGE_MAINTAINER@
Comment: The programs are made of these parts, each under its own licence:
@parts@ .
 Each library is a Debian package of its own, whose copyright file,
 /usr/share/doc/PACKAGE/copyright, holds its licence's text.

Files: *
Copyright: @AN1X_COPYRIGHT@
License: GPL-3+
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
")
    install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    list(APPEND AN1X_INSTALLED_FILES ${CMAKE_INSTALL_DOCDIR}/copyright)
endif()

# For the packaging checks: the parts, one line each.
list(JOIN AN1X_LICENCE_LINES "\n" lines)
set(AN1X_LICENCE_LIST ${CMAKE_CURRENT_BINARY_DIR}/licensed-components.txt)
file(WRITE ${AN1X_LICENCE_LIST} "${lines}\n")

if(AN1X_BUILD_TESTS)
    set(texts "")
    foreach(index IN LISTS AN1X_LICENSED)
        list(APPEND texts ${component_${index}_texts})
    endforeach()
    string(REPLACE ";" "|" texts "${texts}")
    string(REPLACE ";" "|" unlicensed "${AN1X_UNLICENSED}")
    add_test(NAME every_linked_library_has_its_licence
        COMMAND ${CMAKE_COMMAND} "-DUNLICENSED=${unlicensed}" "-DTEXTS=${texts}"
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckLicences.cmake)
endif()
