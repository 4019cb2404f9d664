#!/usr/bin/env bash
# Builds the installer of a program folder with wixl (see parlanto.wxs): the list of its files comes
# from wixl-heat, the version and the icon from the arguments.
# Usage: make-msi.sh <program folder> <version> <icon.ico> <out.msi>
set -euo pipefail
folder=$(realpath "$1")
version=$2
icon=$(realpath "$3")
out=$(realpath -m "$4")
wxs=$(realpath "$(dirname "${BASH_SOURCE[0]}")/parlanto.wxs")
files=$(mktemp --suffix=.wxs)
trap 'rm -f "$files"' EXIT
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
  wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group ProgramFiles --var var.SourceDir --win64 \
    >"$files"
# wixl takes the files' paths only relative to the folder it runs in.
cd "$(dirname "$folder")"
wixl -a x64 -D Version="$version" -D SourceDir="$(basename "$folder")" \
  -D Icon="$(realpath --relative-to=. "$icon")" -D Win64=yes -o "$out" "$wxs" "$files"
