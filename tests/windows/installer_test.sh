#!/usr/bin/env bash
# The installer in a fresh wine prefix of its own, as a player without
# administrator rights runs it: a silent install (/S) into the player's own
# programs folder, listed among the installed programs; the Start menu
# shortcut, started as Explorer starts it, plays a session whose name
# reaches %APPDATA%\VEXA\vexa.dat; the config file there is read; the
# uninstaller removes the program, the shortcut and the listing, and leaves
# nothing of the game but %APPDATA%\VEXA. The same for every user, asked
# with /AllUsers.
# Usage: bash installer_test.sh vexa-VERSION-setup.exe
set -euo pipefail

setup=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/wine.bash"
start_desktop 400

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VEXA'
# The files of the player's folders and the programs' folders, wine's own
# temporary files left out.
player_files() {
  (cd "$prefix/drive_c" && find users ProgramData "Program Files" "Program Files (x86)" -path '*/Temp' -prune \
    -o -type f -print | sort)
}

player_files >"$work/before"

echo "-- a silent install for the player alone"
wine_run "$setup" /S || fail "the installer failed: status $?"
wine_settle
installed="$(player_home)/AppData/Local/Programs/VEXA"
for file in vexa.exe vexa-replay.exe SDL2.dll README-windows.txt LICENSE licences/SDL2.txt \
  uninstall.exe; do
  [[ -f "$installed/$file" ]] || fail "no $file in the player's programs folder"
done
! grep -qv $'\r$' "$installed/README-windows.txt" || fail "README-windows.txt is not CRLF throughout"
listed=$(wine_run reg query "$uninstall_key" 2>/dev/null | tr -d '\r') ||
  fail "not among the installed programs"
for value in "DisplayName    REG_SZ    VEXA" "DisplayVersion    REG_SZ    0.53" \
  "UninstallString    REG_SZ    \"C:\\users\\$(id -un)\\AppData\\Local\\Programs\\VEXA\\uninstall.exe\""; do
  grep -qF "$value" <<<"$listed" || fail "the listing lacks $value: $listed"
done
shortcut="$(roaming)/Microsoft/Windows/Start Menu/Programs/VEXA.lnk"
[[ -f "$shortcut" ]] || fail "no Start menu shortcut"
mapfile -t command < <("$python" "$here/shortcut_command.py" "$shortcut")
[[ ${command[0]} == "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\VEXA\\vexa.exe" ]] ||
  fail "the shortcut starts ${command[0]}"
[[ ${command[2]} == --user-data ]] || fail "the shortcut passes ${command[2]}, not --user-data"

echo "-- the shortcut's session keeps its score in %APPDATA%\\VEXA"
# The window's first size from the player's config file.
mkdir -p "$(roaming)/VEXA"
printf '[window]\nscale = 1\n' >"$(roaming)/VEXA/vexa.toml"
vexa=$(shortcut_runner "$shortcut")
# In the shortcut's working folder, where the screenshots land.
[[ ${command[1]} == "C:\\users\\$(id -un)\\AppData\\Roaming\\VEXA" ]] ||
  fail "the shortcut starts in ${command[1]}"
start_vexa "wine/drive_c/users/$(id -un)/AppData/Roaming/VEXA"
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
((width == 640 && height == 480)) || fail "the config's scale 1 gave a ${width}x$height window"
play_a_named_game shortcut
kept="$(roaming)/VEXA/vexa.dat"
expect_named_table "$kept" "%APPDATA%\\VEXA"
[[ ! -e "$installed/vexa.dat" ]] || fail "a vexa.dat in the programs folder"

echo "-- the uninstaller leaves the player's folder alone"
rm -f "$run"/stdout "$run"/stderr "$run"/vexa-*.png  # the test's own
kept_sum=$(md5sum <"$kept")
wine_run "$installed/uninstall.exe" /S || fail "the uninstaller failed: status $?"
wine_settle
[[ ! -e "$installed" ]] || fail "the programs folder is still there: $(ls -R "$installed")"
[[ ! -e "$shortcut" ]] || fail "the shortcut is still there"
! wine_run reg query "$uninstall_key" >/dev/null 2>&1 || fail "still among the installed programs"
[[ $(md5sum <"$kept") == "$kept_sum" ]] || fail "the scores changed"

echo "-- for every user when asked (wine's player is an administrator)"
wine_run "$setup" /S /AllUsers || fail "the installer for every user failed: status $?"
wine_settle
everyone="$prefix/drive_c/Program Files/VEXA"
[[ -f "$everyone/vexa.exe" ]] || fail "no vexa.exe in Program Files"
machine_key=${uninstall_key/HKCU/HKLM}
wine_run reg query "$machine_key" 2>/dev/null | tr -d '\r' | grep -qF "DisplayName    REG_SZ    VEXA" ||
  fail "not among every user's installed programs"
common_shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VEXA.lnk"
[[ $("$python" "$here/shortcut_command.py" "$common_shortcut" | tail -n1) == --user-data ]] ||
  fail "no shortcut for every user passing --user-data"
wine_run "$everyone/uninstall.exe" /S /AllUsers || fail "the uninstaller failed: status $?"
wine_settle
[[ ! -e "$everyone" && ! -e "$common_shortcut" ]] || fail "the program for every user is still there"
! wine_run reg query "$machine_key" >/dev/null 2>&1 || fail "still among every user's programs"

player_files >"$work/after"
left=$(comm -13 "$work/before" "$work/after" | grep -v "^users/$(id -un)/AppData/Roaming/VEXA/" || true)
[[ -z "$left" ]] || fail "the uninstall left: $left"
comm -13 "$work/before" "$work/after" | grep -qx "users/$(id -un)/AppData/Roaming/VEXA/vexa.dat" ||
  fail "vexa.dat is not among what stays"
echo "installer: ok"
