# Tests of what the Linux package delivers: the settings description, the
# man page, the install rules, the .deb, the programs: script, the desktop
# entry and theme icons, and the hack under the real XScreenSaver daemon (on
# one monitor and on two) and under MATE's screen saver.
set(ORVANE_X11_PACKAGE_TESTS ${CMAKE_CURRENT_LIST_DIR})
set(ORVANE_X11_PACKAGE_ENVIRONMENT
    ORVANE_CONFIG_XML=$<TARGET_PROPERTY:orvane_package_files,ORVANE_CONFIG_XML>
    ORVANE_MAN_SOURCE=$<TARGET_PROPERTY:orvane_package_files,ORVANE_PACKAGE_DIR>/orvane-kestrune.6
    ORVANE_ADD_SCRIPT=$<TARGET_PROPERTY:orvane_package_files,ORVANE_PACKAGE_DIR>/add-to-xscreensaver.sh
    ORVANE_PROGRAM=$<TARGET_FILE:orvane-kestrune>
    ORVANE_WAYLAND_MAN_SOURCE=${PROJECT_SOURCE_DIR}/src/wayland/package/orvane-kestrune-wayland.6
    ORVANE_WAYLAND_PROGRAM=$<TARGET_FILE:orvane-kestrune-wayland>
    ORVANE_DESKTOP_ENTRY=$<TARGET_PROPERTY:orvane_package_files,ORVANE_PACKAGE_DIR>/orvane-kestrune.desktop
    ORVANE_THEME_ICONS=$<TARGET_PROPERTY:orvane_package_files,ORVANE_THEME_ICONS>
    ORVANE_ICON_SCRIPT=$<TARGET_PROPERTY:orvane_package_files,ORVANE_ICON_MAKER>
    ORVANE_BUILD_DIR=${CMAKE_BINARY_DIR}
    ORVANE_ARTIFACTS=${CMAKE_BINARY_DIR}
    PYTHONDONTWRITEBYTECODE=1)

foreach(script config_xml add_to_xscreensaver install desktop_entry daemon monitors mate)
    add_test(NAME x11_package.${script}
             COMMAND python3 ${ORVANE_X11_PACKAGE_TESTS}/test_${script}.py -v)
    set_tests_properties(x11_package.${script} PROPERTIES
        LABELS x11-package TIMEOUT 300 ENVIRONMENT "${ORVANE_X11_PACKAGE_ENVIRONMENT}"
        SKIP_REGULAR_EXPRESSION "SKIPPED:")
endforeach()
# The two daemon tests share the test user that they may create; the MATE test
# puts the hack into /usr/libexec/xscreensaver for its run.
set_tests_properties(x11_package.daemon x11_package.monitors PROPERTIES RESOURCE_LOCK orvane_saver_test_user)
set_tests_properties(x11_package.mate PROPERTIES RESOURCE_LOCK orvane_system_hack_folder)

# The intro panel paints the theme icons' picture.
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(orvane_panel_icon_test ${ORVANE_X11_PACKAGE_TESTS}/panel_icon_test.cpp)
target_link_libraries(orvane_panel_icon_test PRIVATE orvane_cairo GTest::gtest GTest::gtest_main)
target_compile_options(orvane_panel_icon_test PRIVATE ${ORVANE_WARNINGS})
target_compile_definitions(orvane_panel_icon_test PRIVATE ORVANE_THEME_ICONS="$<TARGET_PROPERTY:orvane_package_files,ORVANE_THEME_ICONS>")
add_dependencies(orvane_panel_icon_test orvane_package_files)
gtest_discover_tests(orvane_panel_icon_test TEST_PREFIX x11_package. DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS x11-package)


# Release: the Debian package that debian/build-deb.sh makes.
include(${CMAKE_CURRENT_LIST_DIR}/../debian/tests.cmake)
# The README's pictures, drawn by this build.
include(${PROJECT_SOURCE_DIR}/docs/picture-tool/pictures.cmake)
