#!/usr/bin/env bash
# Start-up time under Wine: from the start of each given parlanto.exe until its window shows, taken
# in turns (so that a busy machine weighs on each alike), several times each, in one Wine prefix of
# its own under Xvfb with openbox; prints the median of each and each one's ratio to the first. An
# installer (.msi) in the list is installed there first and its installed program timed.
# Usage: startup-time.sh [-n runs] <parlanto.exe or .msi>...
set -euo pipefail
runs=7
if [ "${1:-}" = "-n" ]; then
  runs=$2
  shift 2
fi
if [ -z "${PARLANTO_IN_XVFB:-}" ]; then
  PARLANTO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" -n "$runs" "$@"
fi
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w
# Wine's own processes stay up between the starts, as they do on a desktop that runs.
wine cmd /c exit >/dev/null 2>&1
exes=()
for exe in "$@"; do
  if [[ $exe == *.msi ]]; then
    wine msiexec /i "$(realpath "$exe")" /qn >/dev/null 2>&1
    exes+=("$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Parlanto/parlanto.exe")
  else
    exes+=("$(realpath "$exe")")
  fi
done
key='HKCU\Software\VB and VBA Program Settings\Made by Vaskel\Parlanto'

# Milliseconds from the start until the window is there.
one_start() {
  local exe=$1 start window=""
  start=$(date +%s%N)
  (cd "$(dirname "$exe")" && exec wine "$exe" >/dev/null 2>&1) &
  local pid=$!
  for _ in $(seq 3000); do
    window=$(xdotool search --onlyvisible --name '^Parlanto$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.01
  done
  local elapsed=$((($(date +%s%N) - start) / 1000000))
  wine taskkill /im parlanto.exe >/dev/null 2>&1 || true
  wait "$pid" 2>/dev/null || true
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  [ -n "$window" ] || { echo "no window from $exe" >&2; exit 1; }
  echo "$elapsed"
}

# One start of each first, not counted: Wine's and the disk's caches.
for exe in "${exes[@]}"; do one_start "$exe" >/dev/null; done
declare -A times
for _ in $(seq "$runs"); do
  for i in "${!exes[@]}"; do times[$i]+="$(one_start "${exes[$i]}") "; done
done
first=""
for i in "${!exes[@]}"; do
  median=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
  [ -n "$first" ] || first=$median
  printf '%-60s median %5d ms  (%s)  ratio %s\n' "${exes[$i]}" "$median" "${times[$i]% }" \
    "$(awk -v a="$median" -v b="$first" 'BEGIN { printf "%.2f", a / b }')"
done
