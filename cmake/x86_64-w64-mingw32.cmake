# 64-bit Windows: the same sources, for Wine where 32-bit programs cannot run.
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PACKAGE_SUFFIX x86-64)  # Debian: g++-mingw-w64-x86-64
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
