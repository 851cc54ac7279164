# The man pages of an1x-breed and, where it is built, of the desktop program
# an1x-splicor, with the project's version filled in and compressed as Debian
# installs man pages. AN1X_MAN_PAGE and AN1X_DESKTOP_MAN_PAGE name the pages
# as built, for their checks.
find_program(GZIP gzip REQUIRED)
set(VERSION ${PROJECT_VERSION})

# The source pages read as they are (man -l doc/PROGRAM.1): their title line
# names the project alone, and only the page built and installed gets the
# version after it.
set(AN1X_MAN_PAGE_SOURCE "\"AN1x Splicor\" \"User Commands\"")
set(AN1X_MAN_PAGE_BUILT "\"AN1x Splicor ${VERSION}\" \"User Commands\"")

# Fills in and compresses doc/PROGRAM.1 into the build folder, installs it and
# sets `page_var` to the page as built.
function(an1x_man_page program page_var)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
    set(source ${PROJECT_SOURCE_DIR}/doc/${program}.1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(FIND "${text}" "${AN1X_MAN_PAGE_SOURCE}" title)
    if(title EQUAL -1)
        message(FATAL_ERROR "${source}: its .TH line must end in ${AN1X_MAN_PAGE_SOURCE}")
    endif()
    string(REPLACE "${AN1X_MAN_PAGE_SOURCE}" "${AN1X_MAN_PAGE_BUILT}" text "${text}")
    file(CONFIGURE OUTPUT ${page} CONTENT "${text}" @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${GZIP} -9 -n -f -k ${page}
        DEPENDS ${page}
        COMMENT "Compressing the ${program} man page")
    add_custom_target(${program}-man-page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(AN1X_INSTALLED_FILES ${AN1X_INSTALLED_FILES} ${CMAKE_INSTALL_MANDIR}/man1/${program}.1.gz
        PARENT_SCOPE)
    set(${page_var} ${page} PARENT_SCOPE)
endfunction()

an1x_man_page(an1x-breed AN1X_MAN_PAGE)
if(TARGET an1x-splicor)
    an1x_man_page(an1x-splicor AN1X_DESKTOP_MAN_PAGE)
endif()
