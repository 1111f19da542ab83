# The Linux host's page benchmark (not a test, not built by default):
# bench/x11.sh builds it with --target orvane_x11_page_bench.
add_executable(orvane_x11_page_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/x11_page_bench.cpp)
target_link_libraries(orvane_x11_page_bench PRIVATE orvane_x11_host)
target_compile_options(orvane_x11_page_bench PRIVATE ${ORVANE_WARNINGS})
set_target_properties(orvane_x11_page_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
