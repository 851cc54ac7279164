# Windows and macOS: the desktop program as a windowed program with its icon,
# and Qt's deployment tool run at install time so that the installed folder or
# app bundle carries the Qt libraries it needs. Not built or tested here (see
# "Other platforms" in the README); every branch is guarded so that Linux
# builds never take it.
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

if(WIN32 OR APPLE)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
    qt_generate_deploy_app_script(TARGET an1x-splicor
        OUTPUT_SCRIPT an1x_deploy_script
        NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT ${an1x_deploy_script})
endif()
