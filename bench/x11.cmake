# The Linux host's page benchmark (not a test, not built by default):
# bench/x11.sh builds it with --target orvane_x11_page_bench.
add_executable(orvane_x11_page_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/x11_page_bench.cpp)
target_link_libraries(orvane_x11_page_bench PRIVATE orvane_cairo)
target_compile_options(orvane_x11_page_bench PRIVATE ${ORVANE_WARNINGS})
set_target_properties(orvane_x11_page_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)

# What the screens' scripts ask for in a stretch of play, replayed from a seed:
# the floor of the wake-ups that bench/x11.sh and bench/wakeups-wine.sh measure.
add_executable(orvane_x11_script_count EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/x11_script_count.cpp)
target_link_libraries(orvane_x11_script_count PRIVATE orvane_core)
target_compile_options(orvane_x11_script_count PRIVATE ${ORVANE_WARNINGS})
set_target_properties(orvane_x11_script_count PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)

# The time from starting a hack to its first picture on a window (bench/x11.sh).
add_executable(orvane_x11_first_picture EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/x11_first_picture.cpp)
target_link_libraries(orvane_x11_first_picture PRIVATE PkgConfig::ORVANE_X11_DEPS)
target_compile_options(orvane_x11_first_picture PRIVATE ${ORVANE_WARNINGS})
set_target_properties(orvane_x11_first_picture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
