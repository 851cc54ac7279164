; The Windows installer: installs the folder that `cmake --install` made for
; the current user alone (no administrator rights), with a Start-menu entry,
; .an1 and .syx files opened with the program, and an uninstaller that
; takes away the program's files and those entries and leaves the user's
; settings (HKCU\Software\AN1x Splicor) and keepers (%APPDATA%) alone.
;
;   makensis -DVERSION=0.2.0 -DSOURCE=FOLDER -DFILES=FILES.nsh -DICON=ICON.ico
;            -DOUTFILE=SETUP.exe an1x-splicor.nsi
;
; FILES.nsh (written by WindowsPackage.cmake) defines the macro
; DeleteInstalledFiles, which deletes each installed file by name, then each
; of their folders that is left empty.

Unicode true
; A 64-bit installer for a 64-bit program (NSIS makes 32-bit ones unless told).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${FILES}"

!define PRODUCT "AN1x Splicor"
!define PROGRAM "an1x-splicor.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define BANK_CLASS "AN1xSplicor.Bank"
!define SYSEX_CLASS "AN1xSplicor.SysEx"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Files of EXTENSION open with the program, as CLASS, described as TEXT.
!macro FileType EXTENSION CLASS TEXT
    WriteRegStr HKCU "Software\Classes\${EXTENSION}" "" "${CLASS}"
    WriteRegStr HKCU "Software\Classes\${EXTENSION}\OpenWithProgids" "${CLASS}" ""
    WriteRegStr HKCU "Software\Classes\${CLASS}" "" "${TEXT}"
    WriteRegStr HKCU "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
!macroend

; Undoes FileType; the extension's own entry only while it still names CLASS.
!macro RemoveFileType EXTENSION CLASS
    DeleteRegKey HKCU "Software\Classes\${CLASS}"
    DeleteRegValue HKCU "Software\Classes\${EXTENSION}\OpenWithProgids" "${CLASS}"
    ReadRegStr $0 HKCU "Software\Classes\${EXTENSION}" ""
    StrCmp $0 "${CLASS}" 0 +2
        DeleteRegValue HKCU "Software\Classes\${EXTENSION}" ""
    DeleteRegKey /ifempty HKCU "Software\Classes\${EXTENSION}\OpenWithProgids"
    DeleteRegKey /ifempty HKCU "Software\Classes\${EXTENSION}"
!macroend

; Tells Explorer that file types changed (SHCNE_ASSOCCHANGED).
!macro AssociationsChanged
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Install"
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    !insertmacro FileType ".an1" "${BANK_CLASS}" "AN1x bank"
    !insertmacro FileType ".syx" "${SYSEX_CLASS}" "MIDI System Exclusive data"
    !insertmacro AssociationsChanged

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\Uninstall.exe"
    ; The installed files by name, and folders only when left empty:
    ; whatever else the user put there stays.
    !insertmacro DeleteInstalledFiles

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro RemoveFileType ".an1" "${BANK_CLASS}"
    !insertmacro RemoveFileType ".syx" "${SYSEX_CLASS}"
    !insertmacro AssociationsChanged
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
