# The same sources give the same program, byte for byte, whoever builds them,
# wherever and whenever: the linker writes no time of build into the PE header
# (TimeDateStamp 0; the header checksum then stays the same too), and no
# source folder reaches the program through __FILE__ or debugging data.
# The flags are a command line's words: quoted, the map holds a folder with
# blanks as one word.
get_filename_component(ORVANE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
string(APPEND CMAKE_C_FLAGS_INIT " \"-ffile-prefix-map=${ORVANE_SOURCE_ROOT}=.\"")
string(APPEND CMAKE_CXX_FLAGS_INIT " \"-ffile-prefix-map=${ORVANE_SOURCE_ROOT}=.\"")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
