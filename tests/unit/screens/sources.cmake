# Screen and scheduler tests: target_sources(orvane_unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file_test.cpp)
target_sources(orvane_unit_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/readout_screens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alert_screens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/counter_clock_screens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emblem_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/disc_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scheduler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_host_test.cpp
)
