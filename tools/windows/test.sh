#!/usr/bin/env bash
# Builds Parlanto for Windows when needed (tools/windows/build.sh), then runs every test executable
# under Wine through CTest: offscreen, in a Wine prefix of its own below build-windows/. Tests that
# cannot run there are listed with their reasons in tests/CMakeLists.txt; ctest's summary names them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
tools/windows/build.sh
BUILD=$PWD/build-windows

export WINEPREFIX=$BUILD/wine WINEARCH=win64 WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/.parlanto-ready" ]; then
  echo "==> Wine: preparing the prefix $WINEPREFIX (about 15 s)"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.parlanto-ready"
fi

# The offscreen platform of a Windows Qt reads fonts only from this folder: the Linux fonts that
# stand in for Arial, Verdana and Courier New under Wine.
fonts=$BUILD/wine-fonts
rm -rf "$fonts"
mkdir -p "$fonts"
ln -s /usr/share/fonts/truetype/liberation/Liberation{Sans,Mono}-{Regular,Bold}.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$fonts"/

# The tests load Qt's DLLs from the Qt they were built with and MinGW's runtime DLLs from the compiler.
qt=$(sed -n 's/^Qt6_DIR:[A-Z]*=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$BUILD/CMakeCache.txt")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"

# Qt's variables reach a Windows program under Wine with the prefix WINE.
export WINEQT_QPA_PLATFORM=offscreen
export WINEQT_QPA_FONTDIR="Z:${fonts//\//\\}"
export WINEQT_FORCE_STDERR_LOGGING=1

echo "==> Not run in the Windows build (reasons in tests/CMakeLists.txt):"
sed -n '/^set(parlanto_windows_exclusions/,/)$/{s/^  "\(.*\)")\{0,1\}$/    \1/p}' tests/CMakeLists.txt
(cd "$BUILD" && ctest --output-on-failure -j2 --timeout 300)

echo "==> The installer: install, start, copy, restart, upgrade, uninstall"
version=$(sed -n 's/^project(Parlanto VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tools/windows/installer-test.sh "$BUILD/parlanto-$version-win64.msi" "$BUILD/package/parlanto-$version-win64"
