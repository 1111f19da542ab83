# What the release adds to the installer (scripts/release.sh): the licence
# page's text, the savers as they are packed, and signing.
#
# ORVANE_SIGN_PKCS12 and ORVANE_SIGN_PASSWORD_FILE, both or neither, name a
# certificate and the file that holds its password: then both savers are
# signed before they are packed, and the uninstaller and the installer as
# makensis writes them. Without them nothing is signed.
set(ORVANE_SIGN_PKCS12 "" CACHE FILEPATH "PKCS#12 certificate that signs the Windows programs (empty: nothing is signed)")
set(ORVANE_SIGN_PASSWORD_FILE "" CACHE FILEPATH "The file that holds the certificate's password")
set(ORVANE_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 timestamp server that countersigns (empty: none; the signing time is then SOURCE_DATE_EPOCH)")
if(NOT ORVANE_SIGN_PKCS12 STREQUAL "" AND NOT ORVANE_SIGN_PASSWORD_FILE STREQUAL "")
    set(sign_script ${PROJECT_SOURCE_DIR}/scripts/release/sign-windows-file.sh)
    set(ORVANE_SIGN_ENV ${CMAKE_COMMAND} -E env ORVANE_SIGN_PKCS12=${ORVANE_SIGN_PKCS12}
                        ORVANE_SIGN_PASSWORD_FILE=${ORVANE_SIGN_PASSWORD_FILE}
                        ORVANE_SIGN_TIMESTAMP_URL=${ORVANE_SIGN_TIMESTAMP_URL})
    set(ORVANE_NSIS_SIGN -DSIGN=${sign_script})
elseif(NOT ORVANE_SIGN_PKCS12 STREQUAL "" OR NOT ORVANE_SIGN_PASSWORD_FILE STREQUAL "")
    message(FATAL_ERROR "Signing needs both ORVANE_SIGN_PKCS12 and ORVANE_SIGN_PASSWORD_FILE")
else()
    set(sign_script "")
    set(ORVANE_SIGN_ENV "")
    set(ORVANE_NSIS_SIGN "")
endif()

# The licence page shows the LICENSE file with Windows line ends.
set(ORVANE_LICENSE_TXT ${PROJECT_BINARY_DIR}/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${ORVANE_LICENSE_TXT} @ONLY NEWLINE_STYLE CRLF)

# packed/ holds the savers as the installer and the zip carry them.
set(ORVANE_PACKED32 ${PROJECT_BINARY_DIR}/packed/OrvaneKestrune.scr)
set(ORVANE_PACKED64 ${PROJECT_BINARY_DIR}/packed/x64/OrvaneKestrune.scr)
foreach(bits 32 64)
    add_custom_command(OUTPUT ${ORVANE_PACKED${bits}}
        COMMAND ${ORVANE_SIGN_ENV} ${CMAKE_COMMAND} -DSAVER=${saver${bits}} -DPACKED=${ORVANE_PACKED${bits}}
                -DSIGN=${sign_script} -P ${PROJECT_SOURCE_DIR}/cmake/pack_saver.cmake
        DEPENDS ${saver${bits}} OrvaneKestrune saver_${other_arch} ${PROJECT_SOURCE_DIR}/cmake/pack_saver.cmake
        COMMENT "Packing the ${bits}-bit saver"
        VERBATIM)
endforeach()
