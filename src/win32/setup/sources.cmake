# The Setup dialog and the About box of configuration mode.
target_sources(OrvaneKestrune PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/setup_dlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_version.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modal_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_fonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_painting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_switcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/container_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_check_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check_box_annotation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/box_state_server.cpp
)
# The screen boxes' annotation for screen readers: COM, from ole32.dll.
target_link_libraries(OrvaneKestrune PRIVATE ole32)
