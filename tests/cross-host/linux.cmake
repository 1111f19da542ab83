# The page dump on cairo, and the comparison of its pictures with GDI's under
# Wine. The GDI dump comes from the first Windows build tree listed whose
# dump Wine runs here.
add_executable(orvane_render_pages_cairo
    ${CMAKE_CURRENT_LIST_DIR}/render_pages_cairo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_catalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/band_ink.cpp
)
set_target_properties(orvane_render_pages_cairo PROPERTIES OUTPUT_NAME render_pages_cairo
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/cross-host)
target_include_directories(orvane_render_pages_cairo PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/unit)
target_compile_options(orvane_render_pages_cairo PRIVATE ${ORVANE_WARNINGS})
target_link_libraries(orvane_render_pages_cairo PRIVATE orvane_cairo)

set(ORVANE_CROSS_HOST_WINDOWS_BUILDS ${PROJECT_SOURCE_DIR}/build/win32 ${PROJECT_SOURCE_DIR}/build/win64
    CACHE STRING "Windows build trees (win32, win64 presets) whose GDI page dump the comparison runs")
list(TRANSFORM ORVANE_CROSS_HOST_WINDOWS_BUILDS PREPEND "--windows-build=" OUTPUT_VARIABLE windows_build_arguments)
add_test(NAME x11_cross_host.text_pages
         COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/compare_hosts.py
                 --cairo $<TARGET_FILE:orvane_render_pages_cairo>
                 --source ${PROJECT_SOURCE_DIR} ${windows_build_arguments}
                 --work ${PROJECT_BINARY_DIR}/cross-host/work)
set_tests_properties(x11_cross_host.text_pages PROPERTIES
    LABELS x11-package TIMEOUT 600 SKIP_REGULAR_EXPRESSION "SKIPPED:"
    ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
