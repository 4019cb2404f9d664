#!/usr/bin/env bash
# Builds Parlanto for 64-bit Windows on Debian: installs what is missing, builds a minimal Qt as
# DLLs from Debian's own qt6-base sources once (cached outside the source tree), then Parlanto and
# its tests into build-windows/, and packs the program with the Qt DLLs it loads as
# build-windows/parlanto-<version>-win64.zip and as the installer build-windows/parlanto-<version>-win64.msi.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
ROOT=$PWD
TOOLS=$ROOT/tools/windows

PACKAGES=(
  cmake ninja-build g++ zip dpkg-dev wixl msitools
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth xdotool xclip openbox fonts-liberation fonts-dejavu-core
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

say() { echo "==> $*"; }

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/parlanto

# The Signed-By of the entry apt names as "file:n" (the n-th stanza of a .sources file, or line n of
# a one-line list), so that a new source entry trusts the same key.
signed_by_of() {
  local file=${1%:*} n=${1##*:}
  case $file in
  *.sources) awk -v n="$n" 'BEGIN { RS = "" } NR == n' "$file" | sed -n 's/^Signed-By: *\(\/.*\)$/\1/p' ;;
  *) sed -n "${n}p" "$file" | sed -n 's/.*signed-by=\([^] ]*\).*/\1/p' ;;
  esac
}

# Source entries (deb-src) for the archives and suites apt installs binaries from, unless apt
# already knows the source of the host's qt6-base.
ensure_deb_src() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $QT_DEB_VERSION"; then
    return 0
  fi
  local list=/etc/apt/sources.list.d/parlanto-deb-src.sources
  say "Adding source entries to $list"
  local uri suite component entry signed
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(SOURCESENTRY)' \
    'Created-By: Packages' | sort -u |
    while read -r uri suite component entry; do
      signed=$(signed_by_of "$entry")
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$component"
      [ -z "$signed" ] || printf 'Signed-By: %s\n' "$signed"
      echo
    done | $SUDO tee "$list" >/dev/null
  $SUDO apt-get update -qq
  apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $QT_DEB_VERSION" || {
    echo "The archive has no source of qt6-base $QT_DEB_VERSION." >&2
    exit 1
  }
}

# A minimal Qt as DLLs (so that users can put a changed Qt in their place): Core, Gui, Widgets, Network (for the local socket of the single instance,
# without TLS) and Test with the Windows and offscreen platform plugins, its own copies of the
# third-party libraries, no OpenGL. In 6.4, FEATURE_opengl=OFF leaves dynamic
# OpenGL on (the Windows plugin then fails to compile), Direct2D off needs DirectWrite 3 off too,
# and Debian's source has no wintab headers for tablet events.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
  -DFEATURE_network=ON -DFEATURE_schannel=OFF -DFEATURE_openssl=OFF -DFEATURE_brotli=OFF
  -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_qmake=OFF -DFEATURE_windeployqt=OFF -DFEATURE_androiddeployqt=OFF
  -DINPUT_opengl=no -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
)

# What the cached Qt was built from; a different source version, option or toolchain setting (not
# a changed comment) builds it anew.
qt_fingerprint() {
  {
    echo "$QT_DEB_VERSION"
    printf '%s\n' "${QT_OPTIONS[@]}"
    grep -v '^ *#' "$TOOLS/mingw64.cmake"
  } | sha256sum | cut -c1-16
}

# Runs a long step with its output in a log, printing ninja's progress once a minute.
run_logged() {
  local log=$1 what=$2
  shift 2
  "$@" >"$log" 2>&1 &
  local pid=$! last=""
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    [ $((SECONDS % 60)) -lt 5 ] || continue
    local step
    step=$(tail -c 2000 "$log" | tr '\r' '\n' | grep -o '^\[[0-9]*/[0-9]*\]' | tail -1 | tr -d '[]' || true)
    if [ -n "$step" ] && [ "$step" != "$last" ]; then
      echo "    $what: step ${step%/*} of ${step#*/} ($((100 * ${step%/*} / ${step#*/})) %)"
      last=$step
    fi
  done
  if ! wait "$pid"; then
    tail -n 40 "$log" >&2
    echo "$what failed; the whole log: $log" >&2
    exit 1
  fi
}

build_qt() {
  local fingerprint
  fingerprint=$(qt_fingerprint)
  if [ -f "$QT_STAMP" ] && [ "$(cat "$QT_STAMP")" = "$fingerprint" ]; then
    say "Qt $QT_VERSION for Windows: cached in $QT_PREFIX"
    return 0
  fi
  ensure_deb_src
  local src=$QT_WORK/src build=$QT_WORK/build
  mkdir -p "$QT_WORK"
  if [ ! -f "$src/.unpacked" ]; then
    say "Qt: fetching the source of qt6-base $QT_DEB_VERSION"
    rm -rf "$src" "$QT_WORK"/download
    mkdir -p "$QT_WORK/download"
    # As root, apt's own download user could not write below $HOME.
    local sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    (cd "$QT_WORK/download" && apt-get source -qq "${sandbox[@]}" --download-only "qt6-base=$QT_DEB_VERSION")
    say "Qt: unpacking"
    local dsc
    dsc=$(ls "$QT_WORK"/download/qt6-base_*.dsc)
    # apt has checked the files against the archive's signed index.
    dpkg-source --no-check -x "$dsc" "$src" >/dev/null
    touch "$src/.unpacked"
  fi
  # The Qt cached so far stays usable until the new one is built. A build that was stopped half way
  # with the same fingerprint goes on where it stopped.
  local configured=$QT_WORK/.configured
  local start=$SECONDS
  if [ -f "$configured" ] && [ "$(cat "$configured")" = "$fingerprint" ] && [ -f "$build/build.ninja" ]; then
    say "Qt: going on with the build begun in $build"
  else
    rm -rf "$build" "$configured"
    mkdir -p "$build"
    say "Qt: configuring (log: $QT_WORK/configure.log)"
    run_logged "$QT_WORK/configure.log" "Qt configure" \
      nice -n 10 cmake -S "$src" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$TOOLS/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
      "${QT_OPTIONS[@]}"
    echo "$fingerprint" >"$configured"
  fi
  say "Qt: building (this takes about 30 minutes the first time; log: $QT_WORK/build.log)"
  NINJA_STATUS='[%f/%t] ' run_logged "$QT_WORK/build.log" "Qt build" \
    nice -n 10 cmake --build "$build" -j "$(nproc)"
  say "Qt: installing into $QT_PREFIX"
  rm -rf "$QT_PREFIX"
  run_logged "$QT_WORK/install.log" "Qt install" cmake --install "$build"
  # The licence terms of Qt and the libraries it brings along, for the zip.
  install -D -m 644 "$src/debian/copyright" "$QT_PREFIX/share/doc/qt6-base/copyright"
  install -m 644 "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" \
    "$QT_PREFIX/share/doc/qt6-base/"
  echo "$fingerprint" >"$QT_STAMP"
  rm -rf "$build" "$configured"
  say "Qt: configured, built and installed in $(((SECONDS - start) / 60)) min"
}

BUILD=$ROOT/build-windows
VERSION=$(sed -n 's/^project(Parlanto VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The host tool that draws the SVG pictures as PNG files for the Windows build.
build_picture_tool() {
  say "Parlanto: building the picture tool for the host"
  cmake -S "$TOOLS/pictures" -B "$BUILD/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD/host-tools" >/dev/null
}

build_parlanto() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  say "Parlanto: configuring build-windows/"
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLS/mingw64.cmake" \
    -DPARLANTO_PICTURE_TOOL="$BUILD/host-tools/render-pictures" "${launcher[@]}" >"$BUILD/configure.log" 2>&1 || {
    tail -n 40 "$BUILD/configure.log" >&2
    exit 1
  }
  say "Parlanto: building the program and its tests (log: build-windows/build.log)"
  NINJA_STATUS='[%f/%t] ' run_logged "$BUILD/build.log" "Parlanto build" cmake --build "$BUILD" -j "$(nproc)"
}

# The zip's licence terms of Parlanto and of the Qt built into it: which Qt, where its source is,
# how it was configured, and the names of the licence files in the folder (the second argument).
write_copyright() {
  local text options
  text=$(<"$TOOLS/COPYRIGHT.in")
  options=$(printf '    %s\n' "${QT_OPTIONS[@]}")
  text=${text//@QT_VERSION@/$QT_VERSION}
  text=${text//@QT_DEB_VERSION@/$QT_DEB_VERSION}
  text=${text//@QT_OPTIONS@/$options}
  text=${text//@QT_TRANSLATIONS_VERSION@/$(dpkg-query -W -f='${Version}' qt6-translations-l10n)}
  text=${text//@LICENCE_FILES@/$(fold -s -w 64 <<<"$2" | sed 's/ *$//')}
  printf '%s\n' "$text" >"$1"
}

# A text file as Windows programs read it: every line ends in CR LF, the last one too, also where the
# source ends without a line end or has CR LF already.
crlf() {
  awk '{ sub(/\r$/, ""); printf "%s\r\n", $0 }' "$@"
}

# The licences that Debian's copyright files refer to in /usr/share/common-licenses, by name: GPL
# and LGPL are the links there to GPL-3 and LGPL-3.
licences_named_in() {
  grep -ho '/usr/share/common-licenses/[A-Za-z0-9.-]*[A-Za-z0-9]' "$@" | sed -e 's#.*/##' -e 's#^GPL$#GPL-3#' \
    -e 's#^LGPL$#LGPL-3#' | LC_ALL=C sort -u
}

# A copyright file of Debian for the program's folder, where each licence it refers to is a file
# NAME.txt beside it instead of /usr/share/common-licenses/NAME.
copyright_for_folder() {
  sed -e 's#/usr/share/common-licenses/\([A-Za-z0-9.-]*[A-Za-z0-9]\)#\1.txt#g' -e 's#\bGPL\.txt#GPL-3.txt#g' \
    -e 's#\bLGPL\.txt#LGPL-3.txt#g' "$1" | crlf
}

# The GCC Runtime Library Exception, which libgcc and libstdc++ come under, as Debian's copyright
# file of the MinGW-w64 compilers quotes it.
gcc_runtime_exception() {
  local text
  text=$(sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' "$1")
  grep -q '^2\. No Weakening of GCC Copyleft\.$' <<<"$text" || {
    echo "The GCC Runtime Library Exception is missing from $1" >&2
    exit 1
  }
  printf '%s\n' "$text"
}

# The DLLs a Windows program or DLL loads, by name, as its import table lists them.
imported_dlls() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'
}

# Copies into a folder the DLLs of Qt and of MinGW's runtime that the files named load, and the DLLs
# those load in turn; Windows' own DLLs are not copied.
copy_dlls_loaded_by() {
  local folder=$1 pending=("${@:2}") dll found
  while [ ${#pending[@]} -gt 0 ]; do
    local file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
      [ -f "$folder/$dll" ] && continue
      found=""
      for dir in "$QT_PREFIX/bin" "${MINGW_RUNTIME[@]}"; do
        [ -f "$dir/$dll" ] && { found=$dir/$dll; break; }
      done
      [ -n "$found" ] || continue
      install -m 644 "$found" "$folder/$dll"
      pending+=("$folder/$dll")
    done < <(imported_dlls "$file")
  done
}

# The program as Windows users get it: parlanto.exe with the Qt DLLs and MinGW runtime DLLs it loads
# beside it, the platform plugin and the style Qt picks on Windows in their folders, Qt's German texts
# in translations/, this README as a text file and the licence terms with the full text of every
# licence they name, all text files with Windows line ends.
stage() {
  local stage=$1
  rm -rf "$stage"
  mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
  cp "$BUILD/parlanto.exe" "$stage/parlanto.exe"
  install -m 644 "$QT_PREFIX/plugins/platforms/qwindows.dll" "$stage/platforms/"
  install -m 644 "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
  copy_dlls_loaded_by "$stage" "$stage/parlanto.exe" "$stage/platforms/qwindows.dll" \
    "$stage/styles/qwindowsvistastyle.dll"
  find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
  install -m 644 "$QT_TRANSLATIONS/qtbase_de.qm" "$stage/translations/"
  crlf README.md >"$stage/README.txt"
  # Debian's terms of what the folder holds besides the program, each with the licences it names.
  local qt_copyright=$QT_PREFIX/share/doc/qt6-base/copyright
  local translations_copyright=/usr/share/doc/qt6-translations-l10n/copyright
  local gcc_copyright=/usr/share/doc/gcc-mingw-w64-base/copyright
  local mingw_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  copyright_for_folder "$qt_copyright" >"$stage/COPYRIGHT-Qt.txt"
  copyright_for_folder "$translations_copyright" >"$stage/COPYRIGHT-Qt-translations.txt"
  copyright_for_folder "$gcc_copyright" >"$stage/COPYRIGHT-GCC-runtime.txt"
  copyright_for_folder "$mingw_copyright" >"$stage/COPYRIGHT-MinGW-w64.txt"
  gcc_runtime_exception "$gcc_copyright" | crlf >"$stage/GCC-Runtime-Library-Exception.txt"
  local licences=() name
  mapfile -t licences < <(licences_named_in "$qt_copyright" "$translations_copyright" "$gcc_copyright" "$mingw_copyright")
  for name in "${licences[@]}"; do
    crlf "/usr/share/common-licenses/$name" >"$stage/$name.txt"
  done
  write_copyright "$BUILD/COPYRIGHT.txt" "$(printf '%s.txt, ' "${licences[@]}" | sed 's/, $//')"
  crlf "$BUILD/COPYRIGHT.txt" >"$stage/COPYRIGHT.txt"
}

# The zip holds the folder of the program; the installer the same files (see parlanto.wxs).
pack() {
  local name=parlanto-$VERSION-win64
  local stage=$BUILD/package/$name zip=$BUILD/$name.zip msi=$BUILD/$name.msi
  stage "$stage"
  rm -f "$zip" "$msi"
  (cd "$BUILD/package" && zip -q -X -r "$zip" "$name")
  say "Packed $(realpath --relative-to="$ROOT" "$zip"): $(du -k "$zip" | cut -f1) KiB"
  "$TOOLS/make-msi.sh" "$stage" "$VERSION" "$BUILD/resources/parlanto.ico" "$msi"
  say "Packed $(realpath --relative-to="$ROOT" "$msi"): $(du -k "$msi" | cut -f1) KiB"
  say "The program's folder:"
  (cd "$stage" && find . -type f -printf '%P\t%s\n' | LC_ALL=C sort | awk -F'\t' '{ printf "    %-40s %6d KiB\n", $1, ($2 + 1023) / 1024 }')
}

install_missing
# The Qt for Windows is built from the same Debian source version as the host's Qt.
QT_DEB_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
QT_VERSION=${QT_DEB_VERSION%%[+-]*}
QT_PREFIX=$CACHE/qt-$QT_VERSION-mingw64-shared
QT_WORK=$CACHE/work/qt-$QT_VERSION-shared
QT_STAMP=$QT_PREFIX/.parlanto-complete
QT_TRANSLATIONS=/usr/share/qt6/translations
# MinGW's runtime DLLs (C++ library, gcc's support library, POSIX threads).
MINGW_RUNTIME=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  /usr/x86_64-w64-mingw32/lib)
build_qt
# Qt's German texts in Qt's own translations folder, where the tests' Qt looks for them.
install -D -m 644 "$QT_TRANSLATIONS/qtbase_de.qm" "$QT_PREFIX/translations/qtbase_de.qm"
mkdir -p "$BUILD"
build_picture_tool
build_parlanto
pack
