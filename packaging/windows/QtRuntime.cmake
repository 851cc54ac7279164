# What the Windows programs load, installed beside them, for a cross build
# whose Qt is the one scripts/windows-deps built (Qt's deployment tool is a
# Windows program): the Qt libraries and the two plugins the desktop program
# uses, the compiler's runtime, and a qt.conf that tells Qt its plugins are
# there too. Only these: the build has nothing else of Qt that they need.
set(destination ${CMAKE_INSTALL_BINDIR})
# The plugins' targets are known only where Qt's Gui was looked up.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Widgets)
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
# Each plugin as FOLDER=TARGET.
set(qt_plugins platforms=Qt6::QWindowsIntegrationPlugin styles=Qt6::QWindowsVistaStylePlugin)

foreach(library IN LISTS qt_libraries)
    install(FILES $<TARGET_FILE:${library}> DESTINATION ${destination})
    string(REPLACE "::" "" name ${library})
    list(APPEND AN1X_INSTALLED_FILES ${destination}/${name}.dll)
endforeach()
foreach(plugin IN LISTS qt_plugins)
    string(REGEX REPLACE "=.*" "" folder ${plugin})
    string(REGEX REPLACE ".*=" "" target ${plugin})
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${destination}/${folder})
    list(APPEND AN1X_INSTALLED_FILES ${destination}/${folder}/$<TARGET_FILE_NAME:${target}>)
endforeach()

# The compiler's runtime, where the compiler itself finds it.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's runtime ${dll} is not where the compiler looks")
    endif()
    install(FILES ${path} DESTINATION ${destination})
    list(APPEND AN1X_INSTALLED_FILES ${destination}/${dll})
endforeach()

set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
file(WRITE ${qt_conf} "[Paths]\nPrefix = .\nPlugins = .\n")
install(FILES ${qt_conf} DESTINATION ${destination})
list(APPEND AN1X_INSTALLED_FILES ${destination}/qt.conf)
