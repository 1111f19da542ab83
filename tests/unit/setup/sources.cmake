# Tests of the Setup dialog's and the About box's rules.
target_sources(orvane_unit_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/screen_boxes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_confirm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_layout_test.cpp
)
# The version the About box must show, straight from the project.
target_compile_definitions(orvane_unit_tests PRIVATE PROJECT_VERSION_FOR_TESTS="${PROJECT_VERSION}")
