# `make package`: a Debian package of what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME an1x-splicor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${AN1X_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${AN1X_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "breeds new AN1x synthesizer sounds from two banks")
set(CPACK_PACKAGE_DESCRIPTION
    "AN1x Splicor crosses the sounds of two AN1x bank files (.an1) into a new bank of\n"
    "128 offspring, each byte drawn between its parents' bytes. It comes as a desktop\n"
    "program, an1x-splicor, and a command-line companion, an1x-breed, that breeds the\n"
    "same bytes for scripts.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${AN1X_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# dpkg-shlibdeps works out the library packages, Qt's among them, from the
# binaries themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the metrics of Courier New and MS Sans Serif;
# the program falls back to the Liberation fonts, which share them.
if(TARGET an1x-splicor)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
endif()
# Their triggers refresh the icon cache, the menu and the file types on install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")

include(CPack)
