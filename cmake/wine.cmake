# Finds the Wine loader for this build's word size and whether it runs here:
# Debian's Wine runs 32-bit programs through a 32-bit Linux loader, which some
# kernels (virtual machines without 32-bit support) cannot execute.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(ORVANE_WINE_LOADER /usr/lib/wine/wine64)
    set(ORVANE_WINE_ARCH win64)
else()
    set(ORVANE_WINE_LOADER /usr/lib/wine/wine)
    set(ORVANE_WINE_ARCH win32)
endif()

execute_process(COMMAND ${ORVANE_WINE_LOADER} --version
                RESULT_VARIABLE wine_result OUTPUT_QUIET ERROR_QUIET)
if(wine_result EQUAL 0)
    set(ORVANE_WINE_RUNS ON)
else()
    set(ORVANE_WINE_RUNS OFF)
    set(ORVANE_WINE_WHY "${ORVANE_WINE_LOADER} does not run on this machine (its kernel cannot run this word size); run the Wine tests with the other Windows preset")
endif()
message(STATUS "Wine loader ${ORVANE_WINE_LOADER}: runs here: ${ORVANE_WINE_RUNS}")
