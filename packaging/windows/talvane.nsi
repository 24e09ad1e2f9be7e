; The Windows installer: Talvane.exe with its README and licences, a
; Start-menu entry and an uninstaller. tools/windows/package.sh runs
; makensis with -DVERSION=1.0.0.0 -DSTAGE=<folder of the files>
; -DICON=<talvane.ico> -DOUTFILE=<setup.exe> -DWINDOW_CLASS=<the window's
; class, from the component table>.
; A 64-bit installer for a 64-bit program: it also runs under a wine
; without 32-bit support.
;
; Neither the installer nor the uninstaller goes on while Talvane runs (its
; window class tells): they ask to close it, with Retry and Cancel, and
; silently they end with exit code 3. Neither says it succeeded while a
; file is left. The uninstaller runs where it is installed (_?=), so that a
; caller waits for it and reads its exit code, and it leaves no copy of
; itself behind: what it cannot delete while it runs, itself and its
; folder, goes a moment after it ends.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include FileFunc.nsh

Name "Talvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Talvane"
RequestExecutionLevel admin
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane"
!define RUNNING_EXIT_CODE 3

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Talvane"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Talvane ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The Talvane developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Talvane.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the default where Windows speaks neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString Running ${LANG_SIMPCHINESE} "Talvane 正在运行。请先关闭它，然后点“重试”。"
LangString Running ${LANG_ENGLISH} "Talvane is running. Close it, then choose Retry."
LangString LeftBehind ${LANG_SIMPCHINESE} "无法删除以下文件：$\r$\n$0"
LangString LeftBehind ${LANG_ENGLISH} "These could not be removed:$\r$\n$0"
LangString NotWritten ${LANG_SIMPCHINESE} "无法写入 $INSTDIR 中的文件。"
LangString NotWritten ${LANG_ENGLISH} "The files in $INSTDIR could not be written."

; Waits until no Talvane runs: the user closes it and retries, or cancels;
; silently there is nobody to ask, the box answers Cancel, and it ends at
; once with its exit code.
!macro WAIT_FOR_TALVANE_CLOSED
    talvane_retry:
        FindWindow $0 "${WINDOW_CLASS}"
        StrCmp $0 0 talvane_closed
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY talvane_retry
        SetErrorLevel ${RUNNING_EXIT_CODE}
        Quit
    talvane_closed:
!macroend

; Ends in failure, naming what is left ($0), where the installed files are not all gone.
!macro FAIL_IF_LEFT
    StrCpy $0 ""
    IfFileExists "$INSTDIR\Talvane.exe" 0 +2
        StrCpy $0 "$0$INSTDIR\Talvane.exe$\r$\n"
    IfFileExists "$INSTDIR\licenses\*.*" 0 +2
        StrCpy $0 "$0$INSTDIR\licenses$\r$\n"
    StrCmp $0 "" +4
        MessageBox MB_OK|MB_ICONSTOP "$(LeftBehind)" /SD IDOK
        SetErrorLevel 2
        Quit
!macroend

Section "Talvane"
    !insertmacro WAIT_FOR_TALVANE_CLOSED
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    ; Over an installed build: its files are replaced, and it keeps one entry.
    SetOverwrite on
    ClearErrors
    File "${STAGE}\Talvane.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSE.txt"
    File /r "${STAGE}\licenses"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    IfErrors 0 +4
        MessageBox MB_OK|MB_ICONSTOP "$(NotWritten)" /SD IDOK
        SetErrorLevel 2
        Quit
    CreateShortcut "$SMPROGRAMS\Talvane.lnk" "$INSTDIR\Talvane.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Talvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Talvane developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Talvane.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; What Windows shows as its size, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    !insertmacro WAIT_FOR_TALVANE_CLOSED
    SetShellVarContext all
    Delete "$SMPROGRAMS\Talvane.lnk"
    Delete "$INSTDIR\Talvane.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licenses"
    !insertmacro FAIL_IF_LEFT
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; What runs cannot delete itself: a moment after this ends, the program
    ; folder's uninstaller and the folder, or the copy the system ran from
    ; the temporary folder, go.
    StrCmp "$EXEDIR" "$INSTDIR" 0 temporary
        Exec '"$SYSDIR\cmd.exe" /c ping -n 3 127.0.0.1 >nul & del /f /q "$INSTDIR\Uninstall.exe" & rmdir "$INSTDIR"'
        Goto done
    temporary:
        Delete "$INSTDIR\Uninstall.exe"
        RMDir "$INSTDIR"
        Exec '"$SYSDIR\cmd.exe" /c ping -n 3 127.0.0.1 >nul & rmdir /s /q "$EXEDIR"'
    done:
SectionEnd
