; The Windows installer: Talvane.exe with its README and licences, a
; Start-menu entry and an uninstaller. tools/windows/package.sh runs
; makensis with -DDEFINES=<the build's talvane-defines.nsh: the version, the
; publisher's texts and the sign that Talvane runs> -DSTAGE=<folder of the
; files> -DLICENSE=<the licence, a paragraph a line> -DICON=<talvane.ico>
; -DOUTFILE=<setup.exe>, and -DSIGN=<a command that signs the file it is
; given> where a certificate is given; -DVERSION=<another> overrides the
; build's version.
; A 64-bit installer for a 64-bit program: it also runs under a wine
; without 32-bit support.
;
; The exit codes, silently and not: 0 done; 1 cancelled; 2 files could not
; be written or removed; 3 Talvane runs (the user is asked to close it and
; retry; silently nobody is); 4 Talvane is installed in another folder,
; which an install there would orphan (interactively the folder page says
; so and stays).
; Neither the installer nor the uninstaller says it succeeded while a file
; is left. The uninstaller runs where it is installed (_?=), so that a caller
; waits for it and reads its exit code, and it leaves no copy of itself
; behind: what it cannot delete while it runs, itself and its folder, goes
; once it has ended.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include FileFunc.nsh
!include "${DEFINES}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the installed copy is.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
!define NOT_WRITTEN_EXIT_CODE 2
!define RUNNING_EXIT_CODE 3
!define OTHER_COPY_EXIT_CODE 4

!ifdef SIGN
    !finalize '"${SIGN}" "%1"' = 0
    !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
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
LangString OtherCopy ${LANG_SIMPCHINESE} "Talvane 已安装在 $0。$\r$\n要更新它，请安装到该文件夹；要换一个文件夹，请先卸载它。"
LangString OtherCopy ${LANG_ENGLISH} "Talvane is installed in $0.$\r$\nTo update it, install into that folder; to use another folder, uninstall it first."

; Waits until no Talvane runs: the user closes it and retries, or cancels;
; silently there is nobody to ask, the box answers Cancel, and it ends at
; once with its exit code. Talvane holds its mutex while it runs; one that
; another user's Talvane holds may exist without being ours to open.
!macro WAIT_FOR_TALVANE_CLOSED
    talvane_retry:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
        Pop $1
        StrCmp $0 0 0 talvane_running
        StrCmp $1 5 talvane_running talvane_closed ; ERROR_ACCESS_DENIED
    talvane_running:
        System::Call 'kernel32::CloseHandle(p r0)'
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
        SetErrorLevel ${NOT_WRITTEN_EXIT_CODE}
        Quit
!macroend

; $0: the folder of the copy the uninstall entry names, where it is still
; there and is not $INSTDIR; else "".
Function OtherCopy
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" done
    StrCmp $0 $INSTDIR same ; without regard to case, as the file system
    IfFileExists "$0\Talvane.exe" done
same:
    StrCpy $0 ""
done:
FunctionEnd

; The folder page stays, saying why, where the install would make a second copy.
Function DirectoryLeave
    Call OtherCopy
    StrCmp $0 "" +3
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(OtherCopy)"
        Abort
FunctionEnd

Section "Talvane"
    !insertmacro WAIT_FOR_TALVANE_CLOSED
    ; A silent install, which has no folder page, ends here.
    Call OtherCopy
    StrCmp $0 "" +4
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(OtherCopy)" /SD IDOK
        SetErrorLevel ${OTHER_COPY_EXIT_CODE}
        Quit
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    ; Over an installed build: its files are replaced, and it keeps one entry.
    SetOverwrite on
    ClearErrors
    File "${STAGE}\Talvane.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\README.zh-CN.txt"
    File "${STAGE}\LICENSE.txt"
    File /r "${STAGE}\licenses"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    IfErrors 0 +4
        MessageBox MB_OK|MB_ICONSTOP "$(NotWritten)" /SD IDOK
        SetErrorLevel ${NOT_WRITTEN_EXIT_CODE}
        Quit
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Talvane.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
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
    Delete "$INSTDIR\Talvane.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\README.zh-CN.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licenses"
    !insertmacro FAIL_IF_LEFT
    ; The entry and the shortcut are the installed copy's: those of a copy
    ; in another folder stay.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" +2
    StrCmp $0 $INSTDIR 0 +3
        Delete "$SMPROGRAMS\${PRODUCT}.lnk"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; Neither this process nor the clean-up keeps the folder as its current one.
    SetOutPath "$TEMP"
SectionEnd

; Done, and, where it had a window, that was closed however long its last
; page stayed open: the process ends next. What runs cannot delete itself:
; a hidden command tries every second, for up to two minutes, to delete
; the program folder's uninstaller and then the folder, and the copy the
; system ran where it was started without _?= (a double click), which is a
; folder ~nsu*.tmp of its own in the temporary folder. Its window is
; hidden, so what it says is seen by nobody. (Wine's cmd runs a body
; written do @( … ) once only.)
Function un.onUninstSuccess
    StrCpy $0 'del /f /q "$INSTDIR\Uninstall.exe" & rmdir "$INSTDIR"'
    StrCpy $1 'if not exist "$INSTDIR\Uninstall.exe"'
    ${GetFileName} "$EXEDIR" $2
    StrCpy $2 $2 4
    StrCmp "$EXEDIR" "$INSTDIR" +4
    StrCmp $2 "~nsu" 0 +3
        StrCpy $0 '$0 & rmdir /s /q "$EXEDIR"'
        StrCpy $1 '$1 if not exist "$EXEDIR"'
    ExecShell "" "$SYSDIR\cmd.exe" '/c @for /l %i in (1,1,120) do ($0 & ($1 exit) & ping -n 2 127.0.0.1 >nul)' SW_HIDE
FunctionEnd
