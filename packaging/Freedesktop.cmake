# The menu entry, the icon theme, the bank file type and the AppStream data,
# at the places freedesktop.org desktops look for them.
set(AN1X_DATA ${CMAKE_INSTALL_DATADIR})

# The icon at each size of the icon theme, as make-pictures painted it from
# the window icon (resources/pictures/make_pictures.cpp): at 32 the window
# icon itself.
foreach(size IN LISTS AN1X_ICON_SIZES)
    if(size EQUAL 32)
        set(png ${AN1X_RESOURCES}/pictures/window-icon.png)
    else()
        set(png ${AN1X_RESOURCES}/icons/an1x-splicor-${size}.png)
    endif()
    set(destination ${AN1X_DATA}/icons/hicolor/${size}x${size}/apps)
    install(FILES ${png} DESTINATION ${destination} RENAME an1x-splicor.png)
    list(APPEND AN1X_INSTALLED_FILES ${destination}/an1x-splicor.png)
endforeach()

# Bank and SysEx files are worth recognising even where only the command-line
# tool is installed; the desktop entry opens both with the desktop program.
set(AN1X_MIME_FILE ${AN1X_RESOURCES}/desktop/an1x-splicor.mime.xml)
install(FILES ${AN1X_MIME_FILE} DESTINATION ${AN1X_DATA}/mime/packages RENAME an1x-splicor.xml)
list(APPEND AN1X_INSTALLED_FILES ${AN1X_DATA}/mime/packages/an1x-splicor.xml)

# The menu entry and the software-centre data describe the desktop program.
set(AN1X_DESKTOP_FILE ${AN1X_RESOURCES}/desktop/an1x-splicor.desktop)
set(AN1X_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/${AN1X_APP_ID}.metainfo.xml)
configure_file(${AN1X_RESOURCES}/desktop/an1x-splicor.metainfo.xml.in ${AN1X_METAINFO_FILE} @ONLY)
if(TARGET an1x-splicor)
    install(FILES ${AN1X_DESKTOP_FILE} DESTINATION ${AN1X_DATA}/applications
        RENAME ${AN1X_APP_ID}.desktop)
    install(FILES ${AN1X_METAINFO_FILE} DESTINATION ${AN1X_DATA}/metainfo)
    list(APPEND AN1X_INSTALLED_FILES
        ${AN1X_DATA}/applications/${AN1X_APP_ID}.desktop
        ${AN1X_DATA}/metainfo/${AN1X_APP_ID}.metainfo.xml)
endif()
