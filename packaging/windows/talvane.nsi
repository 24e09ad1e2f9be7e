; The Windows installer: Talvane.exe with its README and licences, a
; Start-menu entry and an uninstaller. tools/windows/package.sh runs
; makensis with -DDEFINES=<the build's talvane-defines.nsh: the version, the
; publisher's texts, the sign that Talvane runs and the installer's
; picture> -DSTAGE=<folder of the
; files> -DLICENSE=<the licence, a paragraph a line> -DICON=<talvane.ico>
; -DOUTFILE=<setup.exe>, and -DSIGN=<a command that signs the file it is
; given> where a certificate is given; -DVERSION=<another> overrides the
; build's version.
; It is made in two passes: first, run again by itself with
; -DUNINSTALLER=<a file>, it makes only the uninstaller, with a version
; record of its own (one made in the setup's pass would carry the setup's),
; and writes it there; then the setup, which installs that file.
; A 64-bit installer for a 64-bit program: it also runs under a wine
; without 32-bit support.
;
; The exit codes, silently and not: 0 done; 1 cancelled; 2 files could not
; be written or removed; 3 Talvane runs (the user is asked to close it and
; retry; silently nobody is); 4 Talvane is installed in another folder,
; which an install there would orphan (interactively the folder page says
; so and stays).
; Both say that Talvane runs before they ask anything. The folder is taken
; however it is spelled (forward slashes, a trailing "\.", another case);
; the uninstaller removes the folders the install made.
; Neither the installer nor the uninstaller says it succeeded while a file
; is left. The uninstaller runs where it is installed (_?=), so that a caller
; waits for it and reads its exit code, and it leaves no copy of itself
; behind: what it cannot delete while it runs, itself and its folder, goes
; once it has ended.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include "${DEFINES}"

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
; Named as the box's own buttons are.
FileErrorText "$(FileError)" "$(FileErrorNoIgnore)"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the installed copy is.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
!define NOT_WRITTEN_EXIT_CODE 2
!define RUNNING_EXIT_CODE 3
!define OTHER_COPY_EXIT_CODE 4

!ifndef UNINSTALLER
    !tempfile UNINSTALLER_FILE
    !tempfile UNINSTALLER_PASS
    !ifdef SIGN
        !define SIGN_OPTION '-DSIGN="${SIGN}"'
    !else
        !define SIGN_OPTION ""
    !endif
    !system 'makensis -V2 -DUNINSTALLER="${UNINSTALLER_FILE}" -DOUTFILE="${UNINSTALLER_PASS}" \
        -DDEFINES="${DEFINES}" -DICON="${ICON}" -DVERSION="${VERSION}" ${SIGN_OPTION} \
        "${__FILE__}"' = 0
!endif

; Each program's version record names it; the rest is the project's.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
!ifdef UNINSTALLER
    VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Uninstaller"
    VIAddVersionKey /LANG=0 "InternalName" "Uninstall"
    VIAddVersionKey /LANG=0 "OriginalFilename" "Uninstall.exe"
    !ifdef SIGN
        !uninstfinalize '"${SIGN}" "%1"' = 0
    !endif
    !uninstfinalize 'cp "%1" "${UNINSTALLER}"' = 0
!else
    VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
    VIAddVersionKey /LANG=0 "InternalName" "${PRODUCT}-${VERSION}-setup"
    VIAddVersionKey /LANG=0 "OriginalFilename" "${PRODUCT}-${VERSION}-setup.exe"
    !ifdef SIGN
        !finalize '"${SIGN}" "%1"' = 0
    !endif
!endif

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!ifndef UNINSTALLER
    !define MUI_WELCOMEFINISHPAGE_BITMAP "${INSTALLER_PICTURE}"
    ; The button and the text that names it, both ours.
    !define MUI_LICENSEPAGE_BUTTON "$(LicenseAgree)"
    !define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
    !insertmacro MUI_PAGE_LICENSE "${LICENSE}"
    ; 安装 stays pressable whatever is typed: the leave function reads the folder.
    !define MUI_DIRECTORYPAGE_VERIFYONLEAVE
    !define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
    !insertmacro MUI_PAGE_DIRECTORY
    !insertmacro MUI_PAGE_INSTFILES
    !define MUI_FINISHPAGE_RUN "$INSTDIR\Talvane.exe"
    !insertmacro MUI_PAGE_FINISH
!else
    !insertmacro MUI_PAGE_INSTFILES ; the uninstaller's pass installs nothing
    !insertmacro MUI_UNPAGE_CONFIRM
    !insertmacro MUI_UNPAGE_INSTFILES
!endif
; The first is the default where Windows speaks neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString LicenseAgree ${LANG_SIMPCHINESE} "我接受(&I)"
LangString LicenseAgree ${LANG_ENGLISH} "I &Agree"
LangString LicenseBottom ${LANG_SIMPCHINESE} "如果你接受许可证的条款，请点击 [我接受(I)] 继续安装。你必须在接受后才能安装 $(^NameDA)。"
LangString LicenseBottom ${LANG_ENGLISH} "If you accept the terms of the agreement, click I Agree to continue. You must accept the agreement to install $(^NameDA)."
LangString NotAFolder ${LANG_SIMPCHINESE} "“$INSTDIR”不是完整的文件夹路径。请输入以盘符开头的路径，例如 C:\Program Files\${PRODUCT}。"
LangString NotAFolder ${LANG_ENGLISH} "“$INSTDIR” is not a full folder path. Type one that starts with a drive, such as C:\Program Files\${PRODUCT}."
LangString NoSpace ${LANG_SIMPCHINESE} "$INSTDIR 所在的磁盘空间不足。"
LangString NoSpace ${LANG_ENGLISH} "There is not enough space on the disk for $INSTDIR."
LangString FileError ${LANG_SIMPCHINESE} "无法打开要写入的文件：$\r$\n$\t“$0”$\r$\n点击 [中止(A)] 停止安装，[重试(R)] 重新尝试写入文件，或者 [忽略(I)] 忽略这个文件。"
LangString FileError ${LANG_ENGLISH} "Error opening file for writing:$\r$\n$\r$\n$0$\r$\n$\r$\nClick Abort to stop the installation,$\r$\nRetry to try again, or$\r$\nIgnore to skip this file."
LangString FileErrorNoIgnore ${LANG_SIMPCHINESE} "无法打开要写入的文件：$\r$\n$\t“$0”$\r$\n点击 [重试(R)] 重新尝试写入文件，或者 [取消] 停止安装。"
LangString FileErrorNoIgnore ${LANG_ENGLISH} "Error opening file for writing:$\r$\n$\r$\n$0$\r$\n$\r$\nClick Retry to try again, or$\r$\nCancel to stop the installation."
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
; another user's Talvane holds may exist without being ours to open. Asked
; before the first page, and again before the files are written, for a
; Talvane started in between.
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

!ifndef UNINSTALLER

Function .onInit
    !insertmacro WAIT_FOR_TALVANE_CLOSED
    Call FolderOnCommandLine
    ${If} $1 != ""
        Call TakeFolder
        ${If} $0 <> 0
        ${AndIf} ${Silent}
            SetErrorLevel ${NOT_WRITTEN_EXIT_CODE}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; Takes the folder $1, as typed, for $INSTDIR, spelled as the file system
; spells it: forward slashes turned round, "." and ".." resolved, no
; backslash at its end, and the installed copy's own spelling where it is
; that folder in another case. $0: 0 taken, 1 not taken as no full path (a
; drive and a slash, or two slashes and a server). Never through $INSTDIR
; itself: what the installer makes of a forward slash there is garbled.
Function TakeFolder
    StrCpy $2 $1 2 1
    StrCpy $3 $1 2
    ${IfNot} $2 == ":\"
    ${AndIfNot} $2 == ":/"
    ${AndIfNot} $3 == "\\"
    ${AndIfNot} $3 == "//"
        StrCpy $0 1
        Return
    ${EndIf}
    ; Given as a register: the plugin's own reading of a quoted text would
    ; mangle characters beyond ASCII.
    System::Call 'kernel32::GetFullPathNameW(w r1, i ${NSIS_MAX_STRLEN}, w .r2, p 0) i .r3'
    ${If} $3 > 0
    ${AndIf} $3 < ${NSIS_MAX_STRLEN}
        StrCpy $1 $2
    ${EndIf}
    StrCpy $2 $1 "" -1
    StrLen $3 $1
    ${If} $2 == "\"
    ${AndIf} $3 > 3
        StrCpy $1 $1 -1
    ${EndIf}
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $2 != ""
    ${AndIf} $2 == $1 ; without regard to case, as the file system
        StrCpy $1 $2
    ${EndIf}
    StrCpy $INSTDIR $1
    StrCpy $0 0
FunctionEnd

; $1: the folder given on the command line after /D=, as typed (the
; installer drops one it finds invalid, a forward slash); "" for none.
Function FolderOnCommandLine
    System::Call 'kernel32::GetCommandLineW() w .r0'
    StrLen $2 $0
    StrCpy $1 ""
    ${For} $3 0 $2
        StrCpy $4 $0 4 $3
        ${If} $4 S== " /D="
            IntOp $3 $3 + 4
            StrCpy $1 $0 "" $3
            ${Break}
        ${EndIf}
    ${Next}
FunctionEnd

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

; The folder page stays, saying why, where the folder is none or the
; install would make a second copy.
Function DirectoryLeave
    GetInstDirError $3
    ; The folder as typed, not as the page took it; the page takes it
    ; again as it leaves, so it is given back as it is taken.
    System::Call 'user32::GetWindowTextW(p $mui.DirectoryPage.Directory, w .r1, i ${NSIS_MAX_STRLEN})'
    Call TakeFolder
    ${If} $0 <> 0
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(NotAFolder)"
        Abort
    ${EndIf}
    SendMessage $mui.DirectoryPage.Directory ${WM_SETTEXT} 0 "STR:$INSTDIR"
    ${If} $3 = 2
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(NoSpace)"
        Abort
    ${EndIf}
    Call OtherCopy
    ${If} $0 != ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(OtherCopy)"
        Abort
    ${EndIf}
FunctionEnd

; $R0: the outermost folder of $INSTDIR that is not there yet, the first
; the install makes; "" where $INSTDIR is there.
Function FirstFolderMade
    StrCpy $R0 ""
    StrCpy $R1 $INSTDIR
    ${DoWhile} $R1 != ""
        ${If} ${FileExists} "$R1\*.*"
            ${Break}
        ${EndIf}
        StrCpy $R0 $R1
        ${GetParent} $R1 $R1
    ${Loop}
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
    ; What the install makes, the uninstaller removes: the entry keeps the
    ; first folder made, from the install that made it.
    Call FirstFolderMade
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != $INSTDIR
        DeleteRegValue HKLM "${UNINSTALL_KEY}" "FirstFolderMade"
    ${EndIf}
    SetOutPath "$INSTDIR"
    ; Over an installed build: its files are replaced, and it keeps one entry.
    SetOverwrite on
    ClearErrors
    File "${STAGE}\Talvane.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\README.zh-CN.txt"
    File "${STAGE}\LICENSE.txt"
    File /r "${STAGE}\licenses"
    ; Made by the first pass; no time of its own, so the setup's bytes are
    ; the same on every build.
    SetDateSave off
    File "/oname=Uninstall.exe" "${UNINSTALLER_FILE}"
    SetDateSave on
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
    ${If} $R0 != ""
        WriteRegStr HKLM "${UNINSTALL_KEY}" "FirstFolderMade" "$R0"
    ${EndIf}
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; What Windows shows as its size, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd


!delfile "${UNINSTALLER_FILE}"
!delfile "${UNINSTALLER_PASS}"

!else

; The first folder the install made, for the uninstaller to remove.
Var FirstFolderMade

; Never run: only its uninstaller is kept.
Section
    WriteUninstaller "$TEMP\Uninstall.exe"
SectionEnd

Function un.onInit
    !insertmacro WAIT_FOR_TALVANE_CLOSED
FunctionEnd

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
    ; in another folder stay, and so do the folders its install made.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $FirstFolderMade ""
    ${If} $0 == ""
    ${OrIf} $0 == $INSTDIR
        ReadRegStr $FirstFolderMade HKLM "${UNINSTALL_KEY}" "FirstFolderMade"
        Delete "$SMPROGRAMS\${PRODUCT}.lnk"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
    ; Neither this process nor the clean-up keeps the folder as its current one.
    SetOutPath "$TEMP"
SectionEnd

; Done, and, where it had a window, that was closed however long its last
; page stayed open: the process ends next. What runs cannot delete itself:
; a hidden command tries every second, for up to two minutes, to delete
; the program folder's uninstaller, then the folder and each folder above
; it that the install made (rmdir: only where empty), and the copy the
; system ran where it was started without _?= (a double click), which is a
; folder ~nsu*.tmp of its own in the temporary folder. Its window is
; hidden, so what it says is seen by nobody. (Wine's cmd runs a body
; written do @( … ) once only.)
Function un.onUninstSuccess
    StrCpy $0 'del /f /q "$INSTDIR\Uninstall.exe" & rmdir "$INSTDIR"'
    ; The folders made above $INSTDIR, where the first made is one of them.
    StrLen $2 $FirstFolderMade
    StrCpy $3 $INSTDIR $2
    StrCpy $4 $INSTDIR 1 $2
    ${If} $FirstFolderMade != ""
    ${AndIf} $3 == $FirstFolderMade
    ${AndIf} $4 == "\"
        StrCpy $3 $INSTDIR
        ${Do}
            ${GetParent} $3 $3
            StrCpy $0 '$0 & rmdir "$3"'
        ${LoopUntil} $3 == $FirstFolderMade
    ${EndIf}
    StrCpy $1 'if not exist "$INSTDIR\Uninstall.exe"'
    ${GetFileName} "$EXEDIR" $2
    StrCpy $2 $2 4
    StrCmp "$EXEDIR" "$INSTDIR" +4
    StrCmp $2 "~nsu" 0 +3
        StrCpy $0 '$0 & rmdir /s /q "$EXEDIR"'
        StrCpy $1 '$1 if not exist "$EXEDIR"'
    ExecShell "" "$SYSDIR\cmd.exe" '/c @for /l %i in (1,1,120) do ($0 & ($1 exit) & ping -n 2 127.0.0.1 >nul)' SW_HIDE
FunctionEnd

!endif
