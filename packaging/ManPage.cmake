# The man page of an1x-breed, with the project's version filled in and
# compressed as Debian installs man pages.
set(AN1X_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/an1x-breed.1)
set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/doc/an1x-breed.1 ${AN1X_MAN_PAGE} @ONLY)

find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${AN1X_MAN_PAGE}.gz
    COMMAND ${GZIP} -9 -n -f -k ${AN1X_MAN_PAGE}
    DEPENDS ${AN1X_MAN_PAGE}
    COMMENT "Compressing the an1x-breed man page")
add_custom_target(man-page ALL DEPENDS ${AN1X_MAN_PAGE}.gz)

install(FILES ${AN1X_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
list(APPEND AN1X_INSTALLED_FILES ${CMAKE_INSTALL_MANDIR}/man1/an1x-breed.1.gz)
