#!/usr/bin/env bash
# Runs a Windows test program under Wine on an X server of its own (Xvfb), with Qt's Windows
# platform: Windows' own windows, such as its message box, need a desktop that Wine draws through
# X. That desktop belongs to the X server the Wine prefix first started with, so the program runs
# in a prefix of its own beside the tests' one, whose desktop started without an X server.
# Usage: onxserver.sh <test.exe> [arguments...]
set -uo pipefail
if [ -z "${PARLANTO_IN_XVFB:-}" ]; then
  PARLANTO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$@"
fi
export WINEPREFIX=${WINEPREFIX:?}-x
[ -f "$WINEPREFIX/.parlanto-ready" ] || {
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 && touch "$WINEPREFIX/.parlanto-ready"
}
export WINEQT_QPA_PLATFORM=windows
unset WINEQT_QPA_FONTDIR
trap 'wineserver -k 2>/dev/null' EXIT
wine "$@"
