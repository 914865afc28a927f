; The Windows installer, vexa-VERSION-setup.exe, made by
; scripts/package-windows.sh: makensis -DVERSION=... -DSTAGE=... -DICON=... -DOUTFILE=...
; For the player alone by default, without administrator rights, into
; %LOCALAPPDATA%\Programs\VEXA; with /AllUsers (run as administrator) into
; Program Files for every user. The uninstaller leaves %APPDATA%\VEXA, the
; player's scores and config.
; A 64-bit installer for the 64-bit game: it runs wherever the game does.
Target amd64-unicode
SetCompressor /SOLID lzma
Name "VEXA ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\VEXA"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails show

!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VEXA"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Each user's own programs folder and registry, or the machine's with
; /AllUsers.
Var AllUsers
!macro ChooseUsers un
Function ${un}ChooseUsers
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd
!macroend
!insertmacro ChooseUsers ""
!insertmacro ChooseUsers "un."

Function .onInit
  Call ChooseUsers
  ${If} $AllUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\VEXA"
  ${EndIf}
FunctionEnd

; The uninstaller knows its folder: $INSTDIR is where it was installed.
Function un.onInit
  Call un.ChooseUsers
FunctionEnd

Section "VEXA"
  SetOutPath "$INSTDIR"
  File "${STAGE}/vexa.exe"
  File "${STAGE}/vexa-replay.exe"
  File "${STAGE}/SDL2.dll"
  File "${STAGE}/README-windows.txt"
  File "${STAGE}/LICENSE"
  SetOutPath "$INSTDIR\licences"
  File "${STAGE}/licences/*.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut keeps the scores in %APPDATA%\VEXA; started there, the
  ; screenshots land beside them.
  ${If} $AllUsers == 1
    SetOutPath "$INSTDIR"
  ${Else}
    SetOutPath "$APPDATA\VEXA"
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\VEXA.lnk" "$INSTDIR\vexa.exe" "--user-data" "$INSTDIR\vexa.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "VEXA"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The VEXA developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vexa.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ${If} $AllUsers == 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /AllUsers'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /AllUsers /S'
  ${Else}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Exactly what the installer put there: the player's scores and config in
; %APPDATA%\VEXA stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\VEXA.lnk"
  Delete "$INSTDIR\vexa.exe"
  Delete "$INSTDIR\vexa-replay.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\README-windows.txt"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
