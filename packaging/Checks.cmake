# Tests of the installed desktop files and of the package itself.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)
find_program(GROFF groff REQUIRED)
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(FILE_COMMAND file REQUIRED)
find_program(BASH bash REQUIRED)
# Optional: where Debian's lintian is installed, the copyright file must
# give it nothing to say.
find_program(LINTIAN lintian)

# desktop-file-validate exits 0 even for errors it calls "will be fatal in the future".
add_test(NAME desktop_entry_is_valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${AN1X_DESKTOP_FILE})
set_tests_properties(desktop_entry_is_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")

add_test(NAME metainfo_is_valid_and_current
    COMMAND ${CMAKE_COMMAND} -DAPPSTREAMCLI=${APPSTREAMCLI} -DMETAINFO=${AN1X_METAINFO_FILE}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckMetainfo.cmake)

add_test(NAME bank_file_type_is_registered
    COMMAND ${CMAKE_COMMAND} -DUPDATE_MIME_DATABASE=${UPDATE_MIME_DATABASE}
            -DMIME_FILE=${AN1X_MIME_FILE} -DDESKTOP_FILE=${AN1X_DESKTOP_FILE}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/mime-check
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckMimeType.cmake)

add_test(NAME man_page_covers_the_usage
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DMAN_PAGE=${AN1X_MAN_PAGE}
            -DTOOL=$<TARGET_FILE:an1x-breed> -DREADME=${PROJECT_SOURCE_DIR}/README.md
            -DSOURCE_PAGE=${PROJECT_SOURCE_DIR}/doc/an1x-breed.1 -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckManPage.cmake)
add_test(NAME readme_and_man_page_list_what_mutation_keeps
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:an1x-breed> -DMAN_PAGE=${AN1X_MAN_PAGE}
            -DREADME=${PROJECT_SOURCE_DIR}/README.md
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckMutationLists.cmake)
add_test(NAME readme_and_man_page_describe_climbing_as_its_help
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:an1x-breed> -DMAN_PAGE=${AN1X_MAN_PAGE}
            -DREADME=${PROJECT_SOURCE_DIR}/README.md
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckClimbRecipes.cmake)
if(TARGET an1x-splicor)
    # The desktop program prints its usage without a display.
    add_test(NAME desktop_man_page_covers_the_usage
        COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DMAN_PAGE=${AN1X_DESKTOP_MAN_PAGE}
                -DTOOL=$<TARGET_FILE:an1x-splicor> -DREADME=${PROJECT_SOURCE_DIR}/README.md
                -DSOURCE_PAGE=${PROJECT_SOURCE_DIR}/doc/an1x-splicor.1
                -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckManPage.cmake)
    set_tests_properties(desktop_man_page_covers_the_usage PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Packs the binaries already built, without building anything again.
set(AN1X_EXPECTED_FILES ${CMAKE_CURRENT_BINARY_DIR}/expected-package-files.txt)
list(JOIN AN1X_INSTALLED_FILES "\n" expected)
file(WRITE ${AN1X_EXPECTED_FILES} "${expected}\n")
set(AN1X_EXPECTED_DEPENDS libc6 libstdc++6)
if(TARGET an1x-splicor)
    # RtMidi comes from the MIDI module, which the program loads by itself.
    list(APPEND AN1X_EXPECTED_DEPENDS libqt6widgets6 fonts-liberation librtmidi6)
endif()
add_test(NAME package_holds_every_installed_file
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DDPKG_DEB=${DPKG_DEB}
            -DFILE_COMMAND=${FILE_COMMAND} -DBASH=${BASH}
            -DCOMPLETIONS_DIR=${AN1X_COMPLETIONS_DIR}
            -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/package-check
            -DEXPECTED_FILES=${AN1X_EXPECTED_FILES} -DPREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}
            -DNAME=${CPACK_PACKAGE_NAME} -DVERSION=${PROJECT_VERSION}
            "-DDEPENDS=${AN1X_EXPECTED_DEPENDS}" -DLICENCES=${AN1X_LICENCE_LIST}
            -DLINTIAN=${LINTIAN}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckPackage.cmake)

if(TARGET make-pictures)
    add_test(NAME icons_are_the_window_icon_at_every_size
        COMMAND ${CMAKE_COMMAND} -DFILE_COMMAND=${FILE_COMMAND} -DRESOURCES=${AN1X_RESOURCES}
                -DMAKE_PICTURES=$<TARGET_FILE:make-pictures>
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/icons-check
                -P ${CMAKE_CURRENT_SOURCE_DIR}/CheckPlatformIcons.cmake)
endif()
