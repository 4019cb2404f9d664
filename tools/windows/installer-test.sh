#!/usr/bin/env bash
# The installer as a Windows user meets it, in a Wine prefix of its own that starts fresh: a quiet
# per-user install puts the program into %LOCALAPPDATA%\Programs\Parlanto and a Start-menu entry
# "Parlanto"; the installed program starts from there with nothing but its own folder, a copy puts
# its code on the clipboard, and a changed title is there again after a restart; an installer of a
# higher version replaces the installed one in place; uninstalling removes the program's folder and
# the Start-menu entry but leaves the settings in the registry and the notes in %APPDATA%.
# Usage: installer-test.sh <parlanto-<version>-win64.msi> <folder of the zip's files>
set -euo pipefail
if [ -z "${PARLANTO_IN_XVFB:-}" ]; then
  PARLANTO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$@"
fi
msi=$(realpath "$1")
stage=$(realpath "$2")
tools=$(realpath "$(dirname "$0")")
work=$(dirname "$msi")/installer-test
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT

user=$(id -un)
home=$WINEPREFIX/drive_c/users/$user
folder=$home/AppData/Local/Programs/Parlanto
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Parlanto.lnk"
key='HKCU\Software\VB and VBA Program Settings\Made by Vaskel\Parlanto'
notes=$home/AppData/Roaming/Made\ by\ Vaskel/Parlanto.txt
fails=0

check() {
  if eval "$2"; then
    echo "ok   $1"
  else
    echo "FAIL $1"
    fails=$((fails + 1))
  fi
}

echo "==> A fresh Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w

echo "==> Installing $(basename "$msi") for this user, quietly"
status=0
wine msiexec /i "$msi" /qn >/dev/null 2>&1 || status=$?
check "the installer ended with success" '[ "$status" -eq 0 ]' 
check "parlanto.exe in %LOCALAPPDATA%\\Programs\\Parlanto" '[ -f "$folder/parlanto.exe" ]'
check "every file of the zip's folder installed, byte for byte" 'diff -r -q "$stage" "$folder" >/dev/null'
check "the Start-menu entry Parlanto.lnk" '[ -f "$shortcut" ]'
check "the entry starts parlanto.exe of that folder" \
  'strings -e l "$shortcut" | grep -q "Programs\\\\Parlanto\\\\parlanto.exe" || strings "$shortcut" | grep -q "Programs\\\\Parlanto\\\\parlanto.exe"'

# Starts the installed program as the Start menu does and waits for its window.
start_program() {
  (cd "$folder" && wine "C:\\users\\$user\\AppData\\Local\\Programs\\Parlanto\\parlanto.exe" >"$work/program.log" 2>&1) &
  program=$!
  window=""
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Parlanto$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL the installed program showed no window"; cat "$work/program.log"; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 1
}

# Copies the code with the button's access key and answers the note about the clipboard.
copy_code() {
  xdotool key --clearmodifiers alt+z
  sleep 1
  xdotool key Return
  sleep 0.5
  xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# The versions of Parlanto that Windows lists among the installed programs.
installed_versions() {
  for root in HKCU HKLM; do
    wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null
  done | tr -d '\r' | awk '/^HKEY/ { name = "" } $1 == "DisplayName" { name = $3 }
    $1 == "DisplayVersion" && name == "Parlanto" { print $3 }'
}

stop_program() {
  wine taskkill /im parlanto.exe >/dev/null 2>&1
  for _ in $(seq 150); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  wait "$program" 2>/dev/null || true
}

echo "==> The installed program"
start=$(date +%s%N)
start_program
echo "    its window showed after $((($(date +%s%N) - start) / 1000000)) ms"
code=$(copy_code)
check "a copy puts the code on the clipboard" 'grep -q "^MsgBox \"Hallo Welt\"" <<<"$code"'
# "Extras → Einstellungen merken", then a title of its own in the title box (its label's access key).
xdotool key --clearmodifiers alt+e
sleep 0.5
xdotool key e
sleep 0.5
xdotool key --clearmodifiers alt+b
xdotool key ctrl+a
xdotool type --delay 20 'Installiert'
sleep 0.5
stop_program
check "the settings were saved in the registry" 'wine reg query "$key" >/dev/null 2>&1'
start_program
code=$(copy_code)
check "after a restart the title is there again" 'grep -q "\"Installiert\"" <<<"$code"'
stop_program

echo "==> An installer of a higher version"
next=$work/parlanto-next-win64.msi
version=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t\(.*\)$/\1/p' | tr -d '\r')
higher=${version%.*}.$((${version##*.} + 1))
"$tools/make-msi.sh" "$stage" "$higher" "$(dirname "$msi")/resources/parlanto.ico" "$next"
echo 'Notiz aus dem Test' | sed 's/$/\r/' >"$work/note.txt"
mkdir -p "$(dirname "$notes")"
[ -f "$notes" ] || cp "$work/note.txt" "$notes"
wine msiexec /i "$next" /qn >/dev/null 2>&1
check "only one Parlanto among the installed programs" '[ "$(wine uninstaller --list 2>/dev/null | tr -d "\r" | grep -c "|||Parlanto$")" -eq 1 ]'
check "and that is version $higher" '[ "$(installed_versions)" = "$higher" ]'
check "the program's folder is still complete" 'diff -r -q "$stage" "$folder" >/dev/null'

echo "==> Uninstalling"
wine msiexec /x "$next" /qn >/dev/null 2>&1
check "the program's folder is gone" '[ ! -e "$folder" ]'
check "the Start-menu entry is gone" '[ ! -e "$shortcut" ]'
check "the settings in the registry stayed" 'wine reg query "$key" /v Title 2>/dev/null | tr -d "\r" | grep -q Installiert'
check "the notes file stayed" '[ -f "$notes" ]'

if [ "$fails" -ne 0 ]; then
  echo "The installer test failed $fails check(s); the program's output:"
  cat "$work/program.log"
  exit 1
fi
echo "PASS: install, start, copy, restart, upgrade and uninstall"
