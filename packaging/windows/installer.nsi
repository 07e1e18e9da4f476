# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer of Trenumero: a per-user install into the learner's own
# program folder, with no administrator prompt. Package.cmake builds it with makensis,
# passing these defines:
#   VERSION     the program's version, major.minor.patch
#   STAGE_DIR   the staged program (cmake --install --prefix), with COPYING.txt
#   ICON        the .ico of the installer and the uninstaller
#   FILE_LISTS  the folder of installed-files.nsh and removed-files.nsh, which
#               Package.cmake writes from the stage, so that no list is kept by hand
#   OUTFILE     the installer to write

!macro RequireDefine name
  !ifndef ${name}
    !error "makensis needs -D${name}=...; Package.cmake passes it"
  !endif
!macroend
!insertmacro RequireDefine VERSION
!insertmacro RequireDefine STAGE_DIR
!insertmacro RequireDefine ICON
!insertmacro RequireDefine FILE_LISTS
!insertmacro RequireDefine OUTFILE

Unicode true
# Without this makensis writes a 32-bit stub, which would also see the 32-bit view of
# the registry and of the system folders.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Trenumero"
!define PUBLISHER "The Trenumero developers"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT}\${PRODUCT}"
# The installer notes in its uninstall key which folders and keys it had to create, so
# that the uninstaller removes those, once empty, and never one that was there before.
!define CREATED_FOLDER_VALUE "TrenumeroCreatedFolder"
!define CREATED_KEY_VALUE "TrenumeroCreatedKey"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\trenumero.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE_DIR}/COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

LangString ShortcutDescription ${LANG_CZECH} "Trenér psaní čísel anglickými slovy"
LangString RemovingPrevious ${LANG_CZECH} "Odebírá se dosavadní instalace z $0…"
LangString PreviousNotRemoved ${LANG_CZECH} \
    "Dosavadní instalaci programu ${PRODUCT} v $0 se nepodařilo odebrat (kód $2). \
Ukončete program, pokud běží, a spusťte instalaci znovu."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace programu ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "© 2026 ${PUBLISHER}, GPL-3.0-or-later"

# Both halves work with the learner's own folders and keys, never the shared ones.
Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

# The helpers below exist in both halves: the installer finishes the removal of a
# previous copy, whose uninstaller cannot remove its own folder while it runs there.
!macro DefineRemovers un
    # Whether the path on top of the stack is the path below it or lies inside it.
    # Pushes 1 or 0 in their place.
    Function ${un}IsSameOrInside
        Exch $1 ; the outer path
        Exch
        Exch $0 ; the inner path
        Push $2
        Push $3
        StrLen $2 $1
        StrCpy $3 $0 $2
        ${If} $2 > 0
        ${AndIf} $3 == $1
            StrCpy $3 $0 1 $2
            ${If} $3 == ""
            ${OrIf} $3 == "\"
                StrCpy $0 1
            ${Else}
                StrCpy $0 0
            ${EndIf}
        ${Else}
            StrCpy $0 0
        ${EndIf}
        Pop $3
        Pop $2
        Exch $0
        Exch
        Pop $1
    FunctionEnd

    # Removes a folder and its parents up to and including the outermost one that the
    # installer created, each only while it is empty. The stack holds the folder and,
    # on top, the outermost created folder; an empty one means none was created.
    Function ${un}RemoveCreatedFolders
        Exch $1
        Exch
        Exch $0
        Push $2
        Push $0
        Push $1
        Call ${un}IsSameOrInside
        Pop $2
        ${If} $1 != ""
        ${AndIf} $2 == 1
            ${Do}
                ClearErrors
                RMDir $0
                ${If} ${Errors}
                ${OrIf} $0 == $1
                    ${Break}
                ${EndIf}
                ${GetParent} $0 $0
            ${Loop}
        ${EndIf}
        Pop $2
        Pop $0
        Pop $1
    FunctionEnd
!macroend
!insertmacro DefineRemovers ""
!insertmacro DefineRemovers "un."

# Pushes the outermost folder on the way to the given one that does not exist yet, or
# an empty string when the folder exists already.
Function OutermostMissingFolder
    Exch $0
    Push $1
    StrCpy $1 ""
    ${DoUntil} $0 == ""
        ${If} ${FileExists} "$0\*.*"
            ${Break}
        ${EndIf}
        StrCpy $1 $0
        ${GetParent} $0 $0
    ${Loop}
    StrCpy $0 $1
    Pop $1
    Exch $0
FunctionEnd

# The same for a key of the learner's registry hive.
Function OutermostMissingKey
    Exch $0
    Push $1
    Push $2
    StrCpy $1 ""
    ${DoUntil} $0 == ""
        # Enumerating a key that does not exist sets the error flag.
        ClearErrors
        EnumRegKey $2 HKCU $0 0
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        StrCpy $1 $0
        ${GetParent} $0 $0
    ${Loop}
    StrCpy $0 $1
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

# An installed copy, of this version or another, is uninstalled first, so that files
# it had and this version has not are removed too. Its uninstaller runs in place
# (_?=) and is waited for; it cannot delete itself nor its folder while it runs there,
# so that is done here afterwards.
Function RemovePreviousCopy
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}"
    DetailPrint "$(RemovingPrevious)"
    ClearErrors
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $2
    ${If} ${Errors}
    ${OrIf} $2 != 0
        MessageBox MB_OK|MB_ICONSTOP "$(PreviousNotRemoved)" /SD IDOK
        Abort
    ${EndIf}
    Delete "$0\${UNINSTALLER}"
    Push $0
    Push $1
    Call RemoveCreatedFolders
FunctionEnd

Section "${PRODUCT}"
    SectionIn RO
    Call RemovePreviousCopy

    Push $INSTDIR
    Call OutermostMissingFolder
    Pop $3
    Push "${UNINSTALL_PARENT}"
    Call OutermostMissingKey
    Pop $4

    !include /CHARSET=UTF8 "${FILE_LISTS}/installed-files.nsh"
    # The shortcut's working folder is the output folder at the time it is made.
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\trenumero.exe" "" "$INSTDIR\trenumero.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\trenumero.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegStr HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}" "$3"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "${CREATED_KEY_VALUE}" "$4"
    # What the folder holds now, uninstaller included, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    # A copy whose key is gone still removes its own folder, once it is empty.
    StrCpy $3 "$INSTDIR"
    ClearErrors
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${Errors}
        ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}"
    ${EndIf}
    ReadRegStr $4 HKCU "${UNINSTALL_KEY}" "${CREATED_KEY_VALUE}"

    # Only the files this version installed: whatever else the learner put into the
    # folder stays, and so does the folder then.
    !include /CHARSET=UTF8 "${FILE_LISTS}/removed-files.nsh"
    Delete "$INSTDIR\${UNINSTALLER}"
    Push $INSTDIR
    Push $3
    Call un.RemoveCreatedFolders

    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    # The keys above it, up to the outermost one the installer created, once empty.
    ${If} $4 != ""
        StrCpy $0 "${UNINSTALL_PARENT}"
        Push $0
        Push $4
        Call un.IsSameOrInside
        Pop $1
        ${If} $1 == 1
            ${Do}
                ClearErrors
                DeleteRegKey /ifempty HKCU $0
                ${If} ${Errors}
                ${OrIf} $0 == $4
                    ${Break}
                ${EndIf}
                ${GetParent} $0 $0
            ${Loop}
        ${EndIf}
    ${EndIf}

    # Started the usual way, the uninstaller runs from a copy that NSIS makes in the
    # temporary folder and marks, with its own folder, for deletion at the next restart.
    # The folder comes first in that list, while the copy is still in it, so its
    # deletion would fail; marking it once more puts it after the copy. (Run in place
    # by a newer installer, the uninstaller has no such copy.)
    ${GetParent} $EXEDIR $0
    ${If} $EXEDIR != $INSTDIR
    ${AndIf} $0 == $TEMP
        RMDir /REBOOTOK $EXEDIR
        # Nothing else waits for the restart, which the learner need not make now.
        SetRebootFlag false
    ${EndIf}
SectionEnd
