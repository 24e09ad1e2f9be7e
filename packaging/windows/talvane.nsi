; The Windows installer: Talvane.exe with its README and licences, a
; Start-menu entry and an uninstaller. tools/windows/package.sh runs
; makensis with -DVERSION=1.0.0.0 -DSTAGE=<folder of the files>
; -DICON=<talvane.ico> -DOUTFILE=<setup.exe>.
; A 64-bit installer for a 64-bit program: it also runs under a wine
; without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh

Name "Talvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Talvane"
RequestExecutionLevel admin
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane"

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

Section "Talvane"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}\Talvane.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSE.txt"
    File /r "${STAGE}\licenses"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Talvane.lnk" "$INSTDIR\Talvane.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Talvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Talvane developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Talvane.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Talvane.lnk"
    Delete "$INSTDIR\Talvane.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
