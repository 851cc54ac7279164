# Windows and macOS: the desktop program as a windowed program with its icon,
# and Qt's deployment tool run at install time so that the installed folder or
# app bundle carries the Qt libraries it needs. A cross build for Windows
# (cmake/mingw-w64-x86_64-qt.cmake) installs them itself and makes the
# installer (packaging/windows/); native Windows and macOS builds are not
# built or tested here (see "Other platforms" in the README). Every branch is
# guarded so that Linux builds never take it.
set(AN1X_ICONS ${AN1X_RESOURCES}/icons)

if(WIN32)
    set(AN1X_ICO ${AN1X_ICONS}/an1x-splicor.ico)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/an1x-splicor.rc.in
        ${CMAKE_CURRENT_BINARY_DIR}/an1x-splicor.rc @ONLY)
    target_sources(an1x-splicor PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/an1x-splicor.rc)
    set_target_properties(an1x-splicor PROPERTIES WIN32_EXECUTABLE ON)
elseif(APPLE)
    set(icns ${AN1X_ICONS}/an1x-splicor.icns)
    set_source_files_properties(${icns} TARGET_DIRECTORY an1x-splicor
        PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    target_sources(an1x-splicor PRIVATE ${icns})
    set_target_properties(an1x-splicor PROPERTIES
        MACOSX_BUNDLE ON
        MACOSX_BUNDLE_BUNDLE_NAME "AN1x Splicor"
        MACOSX_BUNDLE_GUI_IDENTIFIER ${AN1X_APP_ID}
        MACOSX_BUNDLE_ICON_FILE an1x-splicor.icns
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
endif()

# The MIDI module (src/midi/) goes beside the program, where it looks first:
# into the install folder on Windows, into the bundle's MacOS folder on macOS.
# The deployment tool is told of it, so that it brings along what the module
# needs (on macOS, RtMidi's library, which the program no longer links).
if(WIN32 OR APPLE)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
    set(module_name an1x-midi-ports${CMAKE_SHARED_MODULE_SUFFIX})
    if(APPLE)
        set(program an1x-splicor.app)
        set(module_dir ${program}/Contents/MacOS)
        set(module_path ${module_dir}/${module_name})
        set(deploy_options "")
    else()
        set(program \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:an1x-splicor>)
        set(module_dir ${CMAKE_INSTALL_BINDIR})
        set(module_path \${QT_DEPLOY_BIN_DIR}/${module_name})
        set(deploy_options GENERATE_QT_CONF)
    endif()
    install(TARGETS an1x-midi-ports LIBRARY DESTINATION ${module_dir})
    list(APPEND AN1X_INSTALLED_FILES ${module_dir}/${module_name})
endif()
if(WIN32 AND AN1X_WINDOWS_QT_DIR)
    # Cross-built with scripts/windows-deps' Qt, which has no deployment tool
    # for Windows: what the programs load is known and installed as it is,
    # and the installer and zip are made from it.
    include(${CMAKE_CURRENT_SOURCE_DIR}/windows/QtRuntime.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/Licences.cmake)
    include(${CMAKE_CURRENT_SOURCE_DIR}/windows/WindowsPackage.cmake)
elseif(WIN32 OR APPLE)
    set(an1x_deploy_script ${CMAKE_CURRENT_BINARY_DIR}/deploy-an1x-splicor-$<CONFIG>.cmake)
    file(GENERATE OUTPUT ${an1x_deploy_script} CONTENT "include(\"${QT_DEPLOY_SUPPORT}\")
qt_deploy_runtime_dependencies(EXECUTABLE \"${program}\"
    ADDITIONAL_MODULES \"${module_path}\" ${deploy_options})
")
    install(SCRIPT ${an1x_deploy_script})
endif()
