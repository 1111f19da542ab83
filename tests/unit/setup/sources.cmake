# Tests of the Setup dialog's and the About box's rules.
target_sources(orvane_unit_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/screen_boxes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_box_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_confirm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_placement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_version_test.cpp
)
