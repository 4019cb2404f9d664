#!/usr/bin/env bash
# Screenshots of Parlanto for Windows under Wine, as a German Windows shows it: the main window at
# 96, 120 and 144 dpi on a screen of 1920 x 1080 and of 1366 x 768, each at its first start; and on
# 1920 x 1080 at 96 dpi Test of a Yes/No/Cancel question with the question icon and the second
# default button, which shows the system's message box, and the window after "Nein". Each shot is
# the whole screen of an X server of its own (Xvfb, openbox as window manager), the program in a
# Wine prefix of its own below the out folder.
# Usage: screenshots.sh <folder with parlanto.exe and its DLLs> <out folder>
set -euo pipefail
command -v import >/dev/null || { echo "screenshots.sh needs ImageMagick's import: apt-get install imagemagick" >&2; exit 1; }
# Wine shows the system's texts (the message box's buttons) in German only under a German locale.
locale -a | grep -qix 'de_DE.utf-\?8' || {
  echo "screenshots.sh needs the locale de_DE.UTF-8: localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
  exit 1
}
folder=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
key='HKCU\Software\VB and VBA Program Settings\Made by Vaskel\Parlanto'

# Runs one shot (a function of this script) on an X server of its own with the screen's size.
on_screen() {
  local size=$1
  shift
  PARLANTO_SHOT=1 xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$folder" "$out" "$@"
}

if [ -z "${PARLANTO_SHOT:-}" ]; then
  for size in 1920x1080 1366x768; do
    for dpi in 96 120 144; do
      on_screen "$size" window "$dpi" "$out/window-$size-${dpi}dpi.png"
    done
  done
  on_screen 1920x1080 box 96 "$out/box-native.png" "$out/box-answered.png"
  echo "==> Screenshots in $out:"
  ls -1 "$out"/*.png
  exit 0
fi

# In a shot, on its X server.
what=$3 dpi=$4
shift 4
[ -f "$WINEPREFIX/.parlanto-ready" ] || {
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.parlanto-ready"
}
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT
sleep 1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wine reg delete "$key" /f >/dev/null 2>&1 || true

# Waits up to 60 s for a visible window of that name and returns its id.
window_named() {
  local id=""
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window $1 within 60 s" >&2
  return 1
}

if [ "$what" = box ]; then
  # Remembered settings: the button set 3, the icon 32 and the default button 256.
  for value in Option:True Button:3 Symbol:32 Default:256 Title:Frage "BoxText:Weiter?"; do
    wine reg add "$key" /v "${value%%:*}" /t REG_SZ /d "${value#*:}" /f >/dev/null 2>&1
  done
fi
(cd "$folder" && wine parlanto.exe >/dev/null 2>&1) &
window=$(window_named Parlanto)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 2
if [ "$what" = window ]; then
  import -window root "$1"
  exit 0
fi
xdotool key --clearmodifiers alt+t
window_named Frage >/dev/null
sleep 2
import -window root "$1"
xdotool key n
sleep 2
import -window root "$2"
