# `cmake --build build-windows --target windows-package` (`make
# windows-package`): what a Windows user downloads, in build-windows/package/:
# the installed folder as it is, the same as a .zip, and an installer made
# with NSIS (packaging/windows/an1x-splicor.nsi). The folder must hold exactly
# the files of AN1X_INSTALLED_FILES, so nothing unlisted ships and the
# uninstaller, which deletes them by name, leaves nothing behind.
find_program(MAKENSIS makensis)

set(AN1X_WINDOWS_PACKAGE an1x-splicor-${PROJECT_VERSION}-windows-x64)
set(package_dir ${CMAKE_BINARY_DIR}/package)

# The uninstaller's list: each file, then each folder of them, deepest
# first, removed only when left empty.
# The programs and libraries, which a running copy holds open, are also
# listed on their own.
set(deletes "")
set(binaries "")
set(folders "")
foreach(file IN LISTS AN1X_INSTALLED_FILES)
    string(REGEX REPLACE "^\\./" "" file "${file}")
    string(REPLACE "/" "\\" windows_file "${file}")
    string(APPEND deletes "    Delete \"$INSTDIR\\${windows_file}\"\n")
    if(file MATCHES "\\.(exe|dll)$")
        string(APPEND binaries "    !insertmacro \${MACRO} \"${windows_file}\"\n")
    endif()
    get_filename_component(folder "${windows_file}" DIRECTORY)
    if(folder)
        list(APPEND folders "${folder}")
    endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(APPEND deletes "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND deletes "    RMDir \"$INSTDIR\"\n")
set(files_nsh ${CMAKE_CURRENT_BINARY_DIR}/installed-files.nsh)
file(GENERATE OUTPUT ${files_nsh} CONTENT
    "; Written by WindowsPackage.cmake: the files the installer puts in $INSTDIR.\n!macro DeleteInstalledFiles\n${deletes}!macroend\n!macro ForEachInstalledBinary MACRO\n${binaries}!macroend\n")

# The list goes to the script with "|" between its items.
string(REGEX REPLACE "(^|;)\\./" "\\1" listed "${AN1X_INSTALLED_FILES}")
string(REPLACE ";" "|" listed "${listed}")
add_custom_target(windows-package
    COMMAND ${CMAKE_COMMAND}
            -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${package_dir} -DNAME=${AN1X_WINDOWS_PACKAGE}
            "-DLISTED=${listed}" -DSTRIP=${CMAKE_STRIP} -DMAKENSIS=${MAKENSIS} -DVERSION=${PROJECT_VERSION}
            "-DPUBLISHER=${AN1X_PUBLISHER}" -DLICENCES=${AN1X_LICENCE_LIST}
            -DNSI=${CMAKE_CURRENT_LIST_DIR}/an1x-splicor.nsi -DFILES=${files_nsh}
            -DICON=${AN1X_ICO}
            -P ${CMAKE_CURRENT_LIST_DIR}/MakePackage.cmake
    COMMENT "Making the Windows folder, zip and installer in ${package_dir}"
    VERBATIM)
add_dependencies(windows-package an1x-splicor an1x-breed an1x-midi-ports)
