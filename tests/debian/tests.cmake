# The Debian package that debian/build-deb.sh makes (what the release ships):
# built once into the build tree, then checked with lintian and against what
# `cmake --install` installs, built again elsewhere to compare the bytes, and
# installed to run under the real XScreenSaver daemon.
set(ORVANE_DEB_DIR ${CMAKE_BINARY_DIR}/debian-package)
set(ORVANE_DEB ${ORVANE_DEB_DIR}/orvane-kestrune_${PROJECT_VERSION}-1_amd64.deb)

add_test(NAME x11_debian.build
         COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                 ${PROJECT_SOURCE_DIR}/debian/build-deb.sh ${ORVANE_DEB_DIR})
set_tests_properties(x11_debian.build PROPERTIES
    LABELS x11-package TIMEOUT 2400 FIXTURES_SETUP orvane_deb)

set(checks package reproducible installed)
set(classes PackageTest ReproducibleTest InstalledTest)
foreach(check class IN ZIP_LISTS checks classes)
    add_test(NAME x11_debian.${check}
             COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/test_debian_package.py -v ${class})
    set_tests_properties(x11_debian.${check} PROPERTIES
        LABELS x11-package TIMEOUT 2400 FIXTURES_REQUIRED orvane_deb
        ENVIRONMENT "ORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};ORVANE_BUILD_DIR=${CMAKE_BINARY_DIR};ORVANE_DEB=${ORVANE_DEB};ORVANE_VERSION=${PROJECT_VERSION};ORVANE_DAEMON_TEST=${CMAKE_CURRENT_LIST_DIR}/../x11-package/test_daemon.py;ORVANE_ARTIFACTS=${CMAKE_BINARY_DIR};PYTHONDONTWRITEBYTECODE=1")
endforeach()
# Installing puts the hack into /usr/libexec/xscreensaver, as the MATE test
# does, and the daemon test runs as the test user that the daemon tests share.
set_tests_properties(x11_debian.installed PROPERTIES
    RESOURCE_LOCK "orvane_saver_test_user;orvane_system_hack_folder")
