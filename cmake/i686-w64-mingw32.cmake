# 32-bit Windows: the saver as it ships.
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PACKAGE_SUFFIX i686)  # Debian: g++-mingw-w64-i686
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
