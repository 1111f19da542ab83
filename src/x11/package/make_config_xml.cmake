# make_config_xml, which writes the settings description from the core's
# tables. Included by src/x11/install.cmake, and by the build machine's tools
# (cmake/build-machine-tools) when cross-compiling; orvane_core must exist.
add_executable(make_config_xml
    ${CMAKE_CURRENT_LIST_DIR}/make_config_xml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_xml.cpp
)
target_link_libraries(make_config_xml PRIVATE orvane_core)
target_compile_options(make_config_xml PRIVATE ${ORVANE_WARNINGS})
