# The menu entry, the icon theme, the bank file type and the AppStream data,
# at the places freedesktop.org desktops look for them.
set(AN1X_DATA ${CMAKE_INSTALL_DATADIR})

# The PNG sizes are rendered from the one drawing at build time, so they can
# never drift from it.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders the icons; scripts/install-deps installs it "
                        "(Debian package librsvg2-bin)")
endif()
set(rendered_icons)
foreach(size IN LISTS AN1X_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/an1x-splicor.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${AN1X_ICON_SVG}
        DEPENDS ${AN1X_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon")
    list(APPEND rendered_icons ${png})
    set(destination ${AN1X_DATA}/icons/hicolor/${size}x${size}/apps)
    install(FILES ${png} DESTINATION ${destination})
    list(APPEND AN1X_INSTALLED_FILES ${destination}/an1x-splicor.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${rendered_icons})

install(FILES ${AN1X_ICON_SVG} DESTINATION ${AN1X_DATA}/icons/hicolor/scalable/apps)
list(APPEND AN1X_INSTALLED_FILES ${AN1X_DATA}/icons/hicolor/scalable/apps/an1x-splicor.svg)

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
