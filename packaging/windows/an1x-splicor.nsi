; The Windows installer: installs the folder that `cmake --install` made for
; the current user alone (no administrator rights), with a Start-menu entry,
; .an1 and .syx files opened with the program (the default for a type only
; where no other program holds it), and an uninstaller that takes away the
; program's files, its run-time files and those entries and leaves the
; user's settings (HKCU\Software\AN1x Splicor) and keepers (%APPDATA%) alone.
;
;   makensis -DVERSION=0.2.0 -DPUBLISHER=NAME -DSOURCE=FOLDER -DFILES=FILES.nsh
;            -DICON=ICON.ico -DOUTFILE=SETUP.exe an1x-splicor.nsi
;
; FILES.nsh (written by WindowsPackage.cmake) defines the macro
; DeleteInstalledFiles, which deletes each installed file by name, then each
; of their folders that is left empty, and ForEachInstalledBinary MACRO,
; which inserts MACRO once for each installed program and library.

Unicode true
; A 64-bit installer for a 64-bit program (NSIS makes 32-bit ones unless told).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "FileFunc.nsh"
!include "${FILES}"

!define PRODUCT "AN1x Splicor"
!define PROGRAM "an1x-splicor.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define BANK_CLASS "AN1xSplicor.Bank"
!define SYSEX_CLASS "AN1xSplicor.SysEx"
; Where the running program keeps its lock files, which go with it.
!define RUNTIME_DIR "$LOCALAPPDATA\an1x-splicor"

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

; Files of EXTENSION open with the program, as CLASS, described as TEXT: it
; is among the programs offered for them, and their default only where no
; program holds them, the user's types or the machine's (Wine's HKCR shows
; only the machine's).
!macro FileType EXTENSION CLASS TEXT
    WriteRegNone HKCU "Software\Classes\${EXTENSION}\OpenWithProgids" "${CLASS}"
    ReadRegStr $0 HKCU "Software\Classes\${EXTENSION}" ""
    StrCmp $0 "" 0 +4
        ReadRegStr $0 HKLM "Software\Classes\${EXTENSION}" ""
        StrCmp $0 "" 0 +2
            WriteRegStr HKCU "Software\Classes\${EXTENSION}" "" "${CLASS}"
    WriteRegStr HKCU "Software\Classes\${CLASS}" "" "${TEXT}"
    WriteRegStr HKCU "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
!macroend

; Undoes FileType: the extension's default only while it still names CLASS,
; so a program that holds the type keeps it.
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

; A running copy holds its program and libraries open, and Windows lets
; nobody write or delete them then: WaitForClosedProgram asks the user to
; close it first, again until every one can be opened for writing, and ends
; the installer or uninstaller without a change when the user cancels (or,
; run silently, at once, with exit code 2).
!macro IfBinaryInUse FILE
    IfFileExists "$INSTDIR\${FILE}" 0 +5
        ClearErrors
        FileOpen $1 "$INSTDIR\${FILE}" a
        IfErrors in_use
        FileClose $1
!macroend

!macro WaitForClosedProgram PREFIX
Function ${PREFIX}WaitForClosedProgram
    Push $1
  check:
    !insertmacro ForEachInstalledBinary IfBinaryInUse
    Pop $1
    Return
  in_use:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} is running. Close it, and any an1x-breed run from its folder, then choose Retry.$\r$\n$\r$\nCancel leaves everything as it is." \
        /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Quit
FunctionEnd
!macroend
!insertmacro WaitForClosedProgram ""
!insertmacro WaitForClosedProgram "un."

Section "Install"
    Call WaitForClosedProgram
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    !insertmacro FileType ".an1" "${BANK_CLASS}" "AN1x bank"
    !insertmacro FileType ".syx" "${SYSEX_CLASS}" "MIDI System Exclusive data"
    !insertmacro AssociationsChanged

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    ; In KiB, as the list of installed programs expects.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Call un.WaitForClosedProgram
    Delete "$INSTDIR\Uninstall.exe"
    ; The installed files by name, and folders only when left empty:
    ; whatever else the user put there stays.
    !insertmacro DeleteInstalledFiles

    ; The run-time files of copies that ended; the folder only when left empty.
    Delete "${RUNTIME_DIR}\*.lock"
    RMDir "${RUNTIME_DIR}"

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro RemoveFileType ".an1" "${BANK_CLASS}"
    !insertmacro RemoveFileType ".syx" "${SYSEX_CLASS}"
    !insertmacro AssociationsChanged
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
