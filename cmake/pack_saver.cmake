# Copies a saver to where the installer and the zip take it from, signs the
# copy when SIGN names the signing script, and gives it the commit's time
# (SOURCE_DATE_EPOCH), which the installer stores as the installed file's date.
#   cmake -DSAVER=built.scr -DPACKED=copy.scr [-DSIGN=script] -P pack_saver.cmake
get_filename_component(folder "${PACKED}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${SAVER}" "${PACKED}")
if(SIGN)
    execute_process(COMMAND "${SIGN}" "${PACKED}" COMMAND_ERROR_IS_FATAL ANY)
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${PACKED}" COMMAND_ERROR_IS_FATAL ANY)
endif()
