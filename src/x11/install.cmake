# Installing the Linux hack where XScreenSaver looks for it, and its Debian
# package. src/x11/CMakeLists.txt includes this file after it has defined the
# program's target, orvane-kestrune.

set(ORVANE_PACKAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/package)
set(ORVANE_HACK_DIR libexec/xscreensaver)
set(ORVANE_CONFIG_DIR share/xscreensaver/config)
set(ORVANE_MAN_DIR share/man/man6)
set(ORVANE_SHARE_DIR share/orvane-kestrune)
# MATE's and Xfce's savers list the hacks that have an entry here.
set(ORVANE_SCREENSAVERS_DIR share/applications/screensavers)
set(ORVANE_ICON_THEME_DIR share/icons/hicolor)

# The settings dialog's description, written from the core's tables by a
# program built for the build machine.
include(${PROJECT_SOURCE_DIR}/cmake/build-machine-tools.cmake)
orvane_build_machine_tool(make_config_xml ${ORVANE_PACKAGE_DIR}/make_config_xml.cmake)

set(ORVANE_CONFIG_XML ${CMAKE_CURRENT_BINARY_DIR}/orvane-kestrune.xml)
set(ORVANE_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/orvane-kestrune.6.gz)
add_custom_command(OUTPUT ${ORVANE_CONFIG_XML}
    COMMAND ${ORVANE_make_config_xml_COMMAND} ${ORVANE_CONFIG_XML}
    DEPENDS ${ORVANE_make_config_xml_DEPENDS}
    COMMENT "Writing orvane-kestrune.xml from the screens' captions and the presets")
add_custom_command(OUTPUT ${ORVANE_MAN_PAGE}
    COMMAND gzip -9n -c ${ORVANE_PACKAGE_DIR}/orvane-kestrune.6 > ${ORVANE_MAN_PAGE}
    DEPENDS ${ORVANE_PACKAGE_DIR}/orvane-kestrune.6
    VERBATIM)
# The theme icons at every size, drawn from the program's one icon (src/core/program_icon.h).
set(ORVANE_THEME_ICONS ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
set(ORVANE_ICON_MAKER ${PROJECT_SOURCE_DIR}/res/make_icon.py)
add_custom_command(OUTPUT ${ORVANE_THEME_ICONS}/scalable/apps/orvane-kestrune.svg
    COMMAND python3 ${ORVANE_ICON_MAKER} --theme ${ORVANE_THEME_ICONS}
    DEPENDS ${ORVANE_ICON_MAKER} ${PROJECT_SOURCE_DIR}/src/core/program_icon.h ${PROJECT_SOURCE_DIR}/src/core/colors.h
    COMMENT "Drawing the theme icons")
add_custom_target(orvane_package_files ALL
    DEPENDS ${ORVANE_CONFIG_XML} ${ORVANE_MAN_PAGE} ${ORVANE_THEME_ICONS}/scalable/apps/orvane-kestrune.svg)
# Where the package's tests find what it was made from.
set_target_properties(orvane_package_files PROPERTIES
    ORVANE_CONFIG_XML ${ORVANE_CONFIG_XML} ORVANE_PACKAGE_DIR ${ORVANE_PACKAGE_DIR}
    ORVANE_THEME_ICONS ${ORVANE_THEME_ICONS} ORVANE_ICON_MAKER ${ORVANE_ICON_MAKER})

install(TARGETS orvane-kestrune RUNTIME DESTINATION ${ORVANE_HACK_DIR})
install(FILES ${ORVANE_CONFIG_XML} DESTINATION ${ORVANE_CONFIG_DIR})
install(FILES ${ORVANE_MAN_PAGE} DESTINATION ${ORVANE_MAN_DIR})
install(PROGRAMS ${ORVANE_PACKAGE_DIR}/add-to-xscreensaver.sh
        DESTINATION ${ORVANE_SHARE_DIR} RENAME add-to-xscreensaver)
install(FILES ${ORVANE_PACKAGE_DIR}/orvane-kestrune.desktop DESTINATION ${ORVANE_SCREENSAVERS_DIR})
install(DIRECTORY ${ORVANE_THEME_ICONS}/ DESTINATION ${ORVANE_ICON_THEME_DIR})

set(CPACK_PACKAGE_NAME orvane-kestrune)
set(CPACK_PACKAGE_VENDOR "Orvane Kestrune")
set(CPACK_PACKAGE_CONTACT "Orvane Kestrune developers <orvane-kestrune@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "moon base read-outs in large bold capitals, as an XScreenSaver hack")
set(CPACK_PACKAGE_DESCRIPTION
    "Black full-screen read-outs in large bold capitals imitate the computer displays of a moon base: \
blinking alerts, analyses that build up line by line, a counter, a clock and an offline test picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# dpkg-shlibdeps adds the libraries the program links; the font comes by name,
# through fontconfig, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver")
include(CPack)
