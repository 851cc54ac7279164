# Cross-builds Windows programs (64-bit) with Debian's MinGW-w64 compiler, and
# runs them under Wine where CMake and CTest run a built program (tests,
# GoogleTest's test discovery):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The posix flavour of the compiler is the one whose standard library has
# std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AN1X_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AN1X_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AN1X_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${AN1X_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AN1X_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own libraries linked in, so that each .exe runs on its own,
# without libstdc++, libgcc and winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine in a prefix of the build folder's own, headless and quiet.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/run-under-wine ${CMAKE_BINARY_DIR}/wine-prefix)
