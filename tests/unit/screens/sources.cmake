# Screen and scheduler tests: target_sources(orvane_unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file_test.cpp)
