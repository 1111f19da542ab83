# The page dump on GDI, run under Wine by the cross-host comparison that the
# x11 build's tests start (linux.cmake).
add_executable(orvane_render_pages_gdi
    ${CMAKE_CURRENT_LIST_DIR}/render_pages_gdi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_catalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/band_ink.cpp
    ${PROJECT_SOURCE_DIR}/tests/gdi/dib_surface.cpp
    ${PROJECT_SOURCE_DIR}/tests/gdi/pixels.cpp
    ${PROJECT_SOURCE_DIR}/tests/gdi/checks.cpp
    ${PROJECT_SOURCE_DIR}/src/win32/page_surface.cpp
    ${PROJECT_SOURCE_DIR}/src/win32/canvas.cpp
    ${PROJECT_SOURCE_DIR}/src/win32/page_font.cpp
    ${PROJECT_SOURCE_DIR}/src/win32/offline_image.cpp
)
set_target_properties(orvane_render_pages_gdi PROPERTIES OUTPUT_NAME render_pages_gdi
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/cross-host)
target_include_directories(orvane_render_pages_gdi PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/unit
                           ${PROJECT_SOURCE_DIR}/tests/gdi ${PROJECT_SOURCE_DIR}/src/win32)
target_compile_options(orvane_render_pages_gdi PRIVATE ${ORVANE_WARNINGS})
target_compile_definitions(orvane_render_pages_gdi PRIVATE
    WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
target_link_options(orvane_render_pages_gdi PRIVATE -static)
target_link_libraries(orvane_render_pages_gdi PRIVATE orvane_core user32 gdi32)
