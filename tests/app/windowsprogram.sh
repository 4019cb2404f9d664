#!/usr/bin/env bash
# The real parlanto.exe under Wine, as Windows users start and end it: a second start hands over
# to the running one through the user's named pipe and ends with exit code 0; ending the program
# from outside as the task manager does (taskkill, which sends the window WM_CLOSE) closes it like
# its close box, the remembered settings saved in the registry as REG_SZ texts, with exit code 0;
# a logoff (wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION as Windows does)
# saves them before the session ends the process.
# The program runs in a Wine prefix of its own beside the one of the other tests
# (tools/windows/test.sh), whose Wine desktop started without an X server.
# Usage: windowsprogram.sh <parlanto.exe>
set -uo pipefail
# The program has only the platform plugin of Windows itself, which under Wine needs an X server.
if [ -z "${PARLANTO_IN_XVFB:-}" ]; then
  PARLANTO_IN_XVFB=1 exec xvfb-run -a bash "$0" "$@"
fi
unset WINEQT_QPA_PLATFORM
exe=$1
export WINEPREFIX=${WINEPREFIX:?}-program
[ -f "$WINEPREFIX/.parlanto-ready" ] || {
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 && touch "$WINEPREFIX/.parlanto-ready"
}
key='HKCU\Software\VB and VBA Program Settings\Made by Vaskel\Parlanto'
first=$(mktemp)
second=$(mktemp)
# Wine's desktop of this prefix belongs to this X server: it ends with it.
trap 'rm -f "$first" "$second"; wineserver -k' EXIT
export WINEQT_LOGGING_RULES='parlanto.instance.debug=true'

fail() {
  echo "FAIL: $*"
  echo "--- the first start's standard error:"
  cat "$first"
  echo "--- the second start's standard error:"
  cat "$second"
  [ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null
  exit 1
}

# Waits up to 30 s until the first start's standard error holds the text.
wait_for() {
  for _ in $(seq 300); do
    grep -q "$1" "$first" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for: $1"
    sleep 0.1
  done
  fail "not within 30 s: $1"
}

# Remembered settings, and nothing yet that only a shut-down writes; then the first start.
remembered_start() {
  wine reg delete "$key" /f >/dev/null 2>&1
  wine reg add "$key" /v Option /t REG_SZ /d True /f >/dev/null 2>&1 || fail "reg add"
  : >"$first"
  wine "$exe" 2>"$first" &
  pid=$!
  wait_for 'this start is the instance'
}

# Whether the settings that only a shut-down writes are there, each a REG_SZ text.
check_saved() {
  local stored
  stored=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
  echo "$stored"
  for value in Option Title BoxText XPos; do
    grep -Eq "^ +$value +REG_SZ" <<<"$stored" || fail "$1: $value was not saved as a REG_SZ text"
  done
}

# Waits up to 15 s until the first start has ended.
wait_for_end() {
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the program did not end within 15 s of $1"
}

# A second start hands over to the first and ends; the first answers from its event loop, so its
# window is there from then on.
hand_over() {
  : >"$second"
  timeout 60 wine "$exe" 2>"$second"
  code=$?
  [ "$code" -eq 0 ] || fail "the second start ended with exit code $code"
  grep -q 'the running instance shows its window' "$second" || fail "the second start did not hand over"
  wait_for 'another start asked for the window'
}

remembered_start
hand_over

wine taskkill /im parlanto.exe >/dev/null 2>&1 || fail "taskkill found no window"
wait_for_end taskkill
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "taskkill ended the program with exit code $code"
check_saved taskkill

# Windows ends the process itself once the session has ended; its exit code tells nothing.
remembered_start
hand_over
wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session"
wait_for_end "the session's end"
pid=
check_saved logoff

wine reg delete "$key" /f >/dev/null 2>&1
echo "PASS: the second start handed over; taskkill and the logoff saved the settings"
