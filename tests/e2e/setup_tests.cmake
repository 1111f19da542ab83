# The Setup dialog and the About box of configuration mode.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/setup_dialog.py
                                                                ${CMAKE_CURRENT_SOURCE_DIR}/window_probe.py)
orvane_add_e2e_tests(test_setup_dialog.py)
orvane_add_e2e_tests(test_setup_long_text.py)
orvane_add_e2e_tests(test_setup_desktop.py)
orvane_add_e2e_tests(test_setup_accessibility.py)
