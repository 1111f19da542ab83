# Hand-edited and hostile settings played through the scheduler and the screens,
# and the page layout at the edges of its arguments.
target_sources(orvane_unit_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/hostile_settings_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hostile_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_extremes_test.cpp
)
