# Tests of what the Linux package delivers: the settings description, the
# man page, the install rules, the .deb, the programs: script and the hack
# under the real XScreenSaver daemon.
set(ORVANE_X11_PACKAGE_TESTS ${CMAKE_CURRENT_LIST_DIR})
set(ORVANE_X11_PACKAGE_ENVIRONMENT
    ORVANE_CONFIG_XML=$<TARGET_PROPERTY:orvane_package_files,ORVANE_CONFIG_XML>
    ORVANE_MAN_SOURCE=$<TARGET_PROPERTY:orvane_package_files,ORVANE_PACKAGE_DIR>/orvane-kestrune.6
    ORVANE_ADD_SCRIPT=$<TARGET_PROPERTY:orvane_package_files,ORVANE_PACKAGE_DIR>/add-to-xscreensaver.sh
    ORVANE_PROGRAM=$<TARGET_FILE:orvane-kestrune>
    ORVANE_BUILD_DIR=${CMAKE_BINARY_DIR}
    ORVANE_ARTIFACTS=${CMAKE_BINARY_DIR}
    PYTHONDONTWRITEBYTECODE=1)

foreach(script config_xml add_to_xscreensaver install daemon)
    add_test(NAME x11_package.${script}
             COMMAND python3 ${ORVANE_X11_PACKAGE_TESTS}/test_${script}.py -v)
    set_tests_properties(x11_package.${script} PROPERTIES
        LABELS x11-package TIMEOUT 300 ENVIRONMENT "${ORVANE_X11_PACKAGE_ENVIRONMENT}"
        SKIP_REGULAR_EXPRESSION "SKIPPED:")
endforeach()

