# Fails when FILE is larger than LIMIT bytes. Usage:
#   cmake -DFILE=path -DLIMIT=bytes -P check_file_size.cmake
file(SIZE "${FILE}" size)
if(size GREATER LIMIT)
    message(FATAL_ERROR "${FILE} is ${size} bytes, over the limit of ${LIMIT} bytes")
endif()
message("${FILE} is ${size} bytes, within the limit of ${LIMIT} bytes")
