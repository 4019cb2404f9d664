# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which Qt needs).
# Used directly to build the static Qt, and chain-loaded by that Qt's qt.toolchain.cmake for Parlanto.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
# The gcc wrappers of ar and ranlib understand the LTO objects the plain binutils would not.
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries, headers and packages come from the MinGW sysroot (and the Qt prefix, which its own
# toolchain file adds); programs such as moc and rcc from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows test executables through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine)
