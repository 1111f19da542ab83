# Screens, scheduler, emblem: target_sources(orvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file.cpp)
target_sources(orvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/emblem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/disc_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/offline_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readout_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alert_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/counter_clock_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scheduler.cpp
)
