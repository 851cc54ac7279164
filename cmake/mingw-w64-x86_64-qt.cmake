# The MinGW-w64 toolchain (mingw-w64-x86_64.cmake) with Qt, RtMidi and the
# audio libraries built for Windows by scripts/windows-deps, for the whole program, the desktop
# program too:
#
#   scripts/windows-deps build-windows/windows-deps.cmake
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake \
#       -DAN1X_WINDOWS_DEPS=build-windows/windows-deps.cmake
#
# AN1X_WINDOWS_DEPS is the file windows-deps writes: it sets
# AN1X_WINDOWS_QT_DIR, AN1X_WINDOWS_RTMIDI_DIR and AN1X_WINDOWS_LIBRARY_DIRS
# (a folder for each static library, with its pkg-config file).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES AN1X_WINDOWS_DEPS)
if(NOT AN1X_WINDOWS_DEPS)
    message(FATAL_ERROR "-DAN1X_WINDOWS_DEPS=FILE names what scripts/windows-deps wrote")
endif()
include(${AN1X_WINDOWS_DEPS})

list(APPEND CMAKE_FIND_ROOT_PATH ${AN1X_WINDOWS_QT_DIR} ${AN1X_WINDOWS_RTMIDI_DIR}
    ${AN1X_WINDOWS_LIBRARY_DIRS})
# Debian's moc, rcc and uic of the same version are the host tools.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Qt's libraries use the compiler's runtime as DLLs (which windows-deps puts
# beside them), and so does everything built here: one copy of the C++
# runtime in each process, whose objects and exceptions may cross from the
# program into Qt and back.
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/run-under-wine ${CMAKE_BINARY_DIR}/wine-prefix
    --dll-dir ${AN1X_WINDOWS_QT_DIR}/bin)

# pkg-config finds the libraries built for Windows and nothing of the build
# machine's own. They are static, so each brings what it links in turn
# (libsndfile its codecs, RtAudio the Windows audio libraries).
set(AN1X_WINDOWS_PKG_CONFIG_DIRS ${AN1X_WINDOWS_RTMIDI_DIR})
list(APPEND AN1X_WINDOWS_PKG_CONFIG_DIRS ${AN1X_WINDOWS_LIBRARY_DIRS})
list(REMOVE_DUPLICATES AN1X_WINDOWS_PKG_CONFIG_DIRS)
list(TRANSFORM AN1X_WINDOWS_PKG_CONFIG_DIRS APPEND /lib/pkgconfig)
string(REPLACE ";" ":" AN1X_WINDOWS_PKG_CONFIG_DIRS "${AN1X_WINDOWS_PKG_CONFIG_DIRS}")
set(ENV{PKG_CONFIG_LIBDIR} "${AN1X_WINDOWS_PKG_CONFIG_DIRS}")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)
