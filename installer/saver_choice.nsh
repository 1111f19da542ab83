; The user's choice of screen saver (HKCU\Control Panel\Desktop) and what
; Setup remembers about it for that user (HKCU\Software\Orvane Kestrune).

!macro SET_SCREEN_SAVE_ACTIVE value
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i ${value}, p 0, i ${SPIF_UPDATE_AND_SEND})'
!macroend

; Reads a string value into var and sets isSet to 1, or to 0 when it is missing.
!macro NOTE_VALUE root key name var isSet
  ClearErrors
  ReadRegStr ${var} ${root} "${key}" "${name}"
  StrCpy ${isSet} 1
  ${IfThen} ${Errors} ${|} StrCpy ${isSet} 0 ${|}
!macroend

; Writes a noted string value back, or deletes it when it was missing.
!macro PUT_BACK_VALUE root key name var isSet
  ${If} ${isSet} = 1
    WriteRegStr ${root} "${key}" "${name}" ${var}
  ${Else}
    DeleteRegValue ${root} "${key}" "${name}"
  ${EndIf}
!macroend

; Puts SCRNSAVE.EXE and ScreenSaveActive back as they were; a value that was
; not set is deleted. The system's own setting goes first, since it also
; writes ScreenSaveActive.
!macro RESTORE_SAVER_CHOICE saver saverSet active activeSet
  ${If} ${active} == "1"
    !insertmacro SET_SCREEN_SAVE_ACTIVE 1
  ${Else}
    !insertmacro SET_SCREEN_SAVE_ACTIVE 0
  ${EndIf}
  !insertmacro PUT_BACK_VALUE HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" ${saver} ${saverSet}
  !insertmacro PUT_BACK_VALUE HKCU "${DESKTOP_KEY}" "ScreenSaveActive" ${active} ${activeSet}
!macroend

; Sets $7 to the SCRNSAVE.EXE value that names the installed saver. The system
; starts the saver from that value without quotes, so a path in a folder with
; spaces is written in its short (8.3) form, as Windows' own Install command
; for a .scr does; a volume without short names keeps the long form.
!macro SAVER_COMMAND
  !insertmacro NATIVE_FILES_ON
  GetFullPathName /SHORT $7 "$SaverFolder\${SAVER_FILE}"
  !insertmacro NATIVE_FILES_OFF
  ${If} $SaverFolder == $SYSDIR
  ${OrIf} $7 == ""
    StrCpy $7 "$SaverFolder\${SAVER_FILE}"
  ${EndIf}
!macroend

; Leaves 1 on the stack when SCRNSAVE.EXE names the installed saver, by its
; long or its short (8.3) path.
!macro NAMES_OUR_SAVER
  ReadRegStr $8 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  !insertmacro NATIVE_FILES_ON
  GetFullPathName /SHORT $7 "$SaverFolder\${SAVER_FILE}"
  !insertmacro NATIVE_FILES_OFF
  StrCpy $6 0
  ${IfThen} $8 == "$SaverFolder\${SAVER_FILE}" ${|} StrCpy $6 1 ${|}
  ${If} $7 != ""
  ${AndIf} $8 == $7
    StrCpy $6 1
  ${EndIf}
  Push $6
!macroend
