#!/usr/bin/env bash
# The installer as a Windows user meets it, in a Wine prefix of its own that starts fresh: a quiet
# per-user install puts the program into %LOCALAPPDATA%\Programs\Parlanto and a Start-menu entry
# "Parlanto", with one entry among the installed programs ("Apps") that names that folder; the
# folder holds the licence texts that the COPYRIGHT file names, every text file with Windows line
# ends, and parlanto.exe its application manifest; the installed program starts from there with
# nothing but its own folder, a copy puts its code on the clipboard, and a changed title is there
# again after a restart; a rebuilt installer of the same version and one of a higher version each
# replace the installed one in place, one entry at every step; uninstalling removes the program's
# folder, the Start-menu entry and the entry among the installed programs but leaves the settings
# in the registry and the notes in %APPDATA%.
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

# The entries among the installed programs named Parlanto, one a line: product code, version and
# location, as Windows lists them under Uninstall (for a per-user install, Wine keeps them in HKLM).
installed() {
  for root in HKCU HKLM; do
    wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null
  done | tr -d '\r' | awk '
    function flush() { if (name == "Parlanto") print key "\t" version "\t" location }
    /^HKEY/ { flush(); key = $0; sub(/.*\\/, "", key); name = version = location = ""; next }
    $1 == "DisplayName" { name = $3 }
    $1 == "DisplayVersion" { version = $3 }
    $1 == "InstallLocation" { location = $0; sub(/^ *InstallLocation +REG_SZ +/, "", location) }
    END { flush() }'
}
windows_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Parlanto\\"

# What every install leaves, whichever installer it was: the folder complete and byte for byte the
# zip's, one entry of that version among the installed programs, and the entry's location.
check_installed() {
  local version=$1 entries
  entries=$(installed)
  check "every file of the zip's folder installed, byte for byte" 'diff -r -q "$stage" "$folder" >/dev/null'
  check "one Parlanto among the installed programs" '[ "$(wc -l <<<"$entries")" -eq 1 ] && [ -n "$entries" ]'
  check "and that is version $version" '[ "$(cut -f2 <<<"$entries")" = "$version" ]'
  check "its location is the program's folder" '[ "$(cut -f3 <<<"$entries")" = "$windows_folder" ]'
}

# Whether a text file has Windows line ends only: CR LF after every line, the last one too.
windows_lines() {
  perl -0777 -ne 'exit((/(?<!\r)\n|\r(?!\n)/ || !/\r\n\z/) ? 1 : 0)' "$1"
}

echo "==> A fresh Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w

echo "==> Installing $(basename "$msi") for this user, quietly"
status=0
wine msiexec /i "$msi" /qn >/dev/null 2>&1 || status=$?
check "the installer ended with success" '[ "$status" -eq 0 ]' 
check "parlanto.exe in %LOCALAPPDATA%\\Programs\\Parlanto" '[ -f "$folder/parlanto.exe" ]'
version=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t\(.*\)$/\1/p' | tr -d '\r')
check_installed "$version"
first_product=$(installed | cut -f1)
check "the README as a text file Windows opens" '[ -s "$folder/README.txt" ]'
for file in "$folder"/*.txt; do
  check "$(basename "$file") has Windows line ends only" 'windows_lines "$file"'
done
licences=$(tr -d '\r' <"$folder/COPYRIGHT.txt" | grep -oE '[A-Za-z0-9.-]+\.txt' | sort -u)
for name in LGPL-3.txt GPL-3.txt GCC-Runtime-Library-Exception.txt COPYRIGHT-GCC-runtime.txt COPYRIGHT-MinGW-w64.txt; do
  check "COPYRIGHT.txt names $name" 'grep -qx "$name" <<<"$licences"'
done
for name in $licences; do
  check "the licence file $name is in the folder" '[ -s "$folder/$name" ]'
done
check "no licence points at a Linux path" '! grep -q /usr/share/common-licenses "$folder"/*.txt'
check "parlanto.exe carries its manifest: per-monitor v2, common controls 6, Windows 10 and 11" \
  'grep -aq "<dpiAwareness[^<]*>PerMonitorV2</dpiAwareness>" "$folder/parlanto.exe" &&
   grep -aq "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0" "$folder/parlanto.exe" &&
   grep -aq "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a" "$folder/parlanto.exe"'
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

echo "==> A rebuilt installer of the same version"
rebuilt=$work/parlanto-rebuilt-win64.msi
"$tools/make-msi.sh" "$stage" "$version" "$(dirname "$msi")/resources/parlanto.ico" "$rebuilt"
status=0
wine msiexec /i "$rebuilt" /qn >/dev/null 2>&1 || status=$?
check "the rebuilt installer ended with success" '[ "$status" -eq 0 ]'
check_installed "$version"
check "the entry is the rebuilt installer's own" '[ "$(installed | cut -f1)" != "$first_product" ]'
check "the settings in the registry stayed" 'wine reg query "$key" /v Title 2>/dev/null | tr -d "\r" | grep -q Installiert'

echo "==> An installer of a higher version"
next=$work/parlanto-next-win64.msi
higher=${version%.*}.$((${version##*.} + 1))
"$tools/make-msi.sh" "$stage" "$higher" "$(dirname "$msi")/resources/parlanto.ico" "$next"
echo 'Notiz aus dem Test' | sed 's/$/\r/' >"$work/note.txt"
mkdir -p "$(dirname "$notes")"
[ -f "$notes" ] || cp "$work/note.txt" "$notes"
wine msiexec /i "$next" /qn >/dev/null 2>&1
check_installed "$higher"
start_program
code=$(copy_code)
check "the upgraded program starts with the title kept" 'grep -q "\"Installiert\"" <<<"$code"'
stop_program

echo "==> Uninstalling"
wine msiexec /x "$next" /qn >/dev/null 2>&1
check "the program's folder is gone" '[ ! -e "$folder" ]'
check "the Start-menu entry is gone" '[ ! -e "$shortcut" ]'
check "no Parlanto among the installed programs" '[ -z "$(installed)" ]'
check "the settings in the registry stayed" 'wine reg query "$key" /v Title 2>/dev/null | tr -d "\r" | grep -q Installiert'
check "the notes file stayed" '[ -f "$notes" ]'

if [ "$fails" -ne 0 ]; then
  echo "The installer test failed $fails check(s); the program's output:"
  cat "$work/program.log"
  exit 1
fi
echo "PASS: install, start, copy, restart, same-version rebuild, upgrade and uninstall"
