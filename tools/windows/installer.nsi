; The Windows installer: per user, without administrator rights, with a Start-menu entry and an
; uninstaller that removes exactly what was installed. Made by tools/windows/package.sh, which
; defines VERSION, STAGE (the folder of files to install), FILES and REMOVE (the lists of
; install and remove lines for those files), SIZE_KB (what they take) and OUTFILE.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define NAME "Lirawen"
!define PUBLISHER "Orvanta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

!include "MUI2.nsh"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "Software\${NAME}" "InstallFolder"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MUI_ICON "${STAGE}\..\lirawen.ico"
!define MUI_UNICON "${STAGE}\..\lirawen.ico"
; The last page offers to start the toolbar now, and, unticked, at every sign-in.
!define MUI_FINISHPAGE_RUN "$INSTDIR\lirawen.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${NAME}"
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Start ${NAME} when I sign in"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION StartAtSignIn
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running toolbar keeps its files in use: it is asked to close, as its close box would, until
; none is left, and ended after ten seconds. taskkill says 0 while it finds one.
!macro CloseRunningToolbar un
Function ${un}CloseRunningToolbar
    StrCpy $1 0
    ask:
        nsExec::Exec 'taskkill /IM lirawen.exe'
        Pop $0
        StrCmp $0 "0" 0 done
        IntOp $1 $1 + 1
        IntCmp $1 40 end
        Sleep 250
        Goto ask
    end:
        nsExec::Exec 'taskkill /F /IM lirawen.exe'
        Pop $0
    done:
FunctionEnd
!macroend
!insertmacro CloseRunningToolbar ""
!insertmacro CloseRunningToolbar "un."

Function StartAtSignIn
    WriteRegStr HKCU "${RUN_KEY}" "${NAME}" '"$INSTDIR\lirawen.exe"'
FunctionEnd

Section "Install"
    SetShellVarContext current
    Call CloseRunningToolbar
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    ; The shortcut starts the program in its own folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\lirawen.exe"
    WriteRegStr HKCU "Software\${NAME}" "InstallFolder" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lirawen.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.CloseRunningToolbar
    Delete "$SMPROGRAMS\${NAME}.lnk"
    ; Only the files this installer put there: anything else the user keeps in the folder stays.
    !include "${REMOVE}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegValue HKCU "${RUN_KEY}" "${NAME}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\${NAME}"
SectionEnd
