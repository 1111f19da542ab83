# The Setup dialog's and the About box's rules, free of windows.h.
target_sources(orvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/screen_boxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_box_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_confirm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/location_presets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dpi_scale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_version.cpp
)
