# The README's pictures (docs/pictures): the tool that draws them with the
# Linux hack's code, and the test that the committed ones are still what this
# build draws. docs/picture-tool/make-pictures.sh remakes them.
add_executable(orvane_readme_pictures
    ${CMAKE_CURRENT_LIST_DIR}/readme_pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snapshot_host.cpp)
set_target_properties(orvane_readme_pictures PROPERTIES OUTPUT_NAME readme_pictures
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/pictures)
target_compile_options(orvane_readme_pictures PRIVATE ${ORVANE_WARNINGS})
target_link_libraries(orvane_readme_pictures PRIVATE orvane_cairo)

set(ORVANE_FRESH_PICTURES ${PROJECT_BINARY_DIR}/pictures/fresh)
add_test(NAME x11_readme_pictures
         COMMAND $<TARGET_FILE:orvane_readme_pictures> check ${PROJECT_SOURCE_DIR}/docs/pictures ${ORVANE_FRESH_PICTURES})
set_tests_properties(x11_readme_pictures PROPERTIES LABELS x11)
