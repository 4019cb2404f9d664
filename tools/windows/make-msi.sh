#!/usr/bin/env bash
# Builds the installer of a program folder with wixl (see parlanto.wxs): the list of its files comes
# from wixl-heat, the version and the icon from the arguments. Then the upgrade that wixl writes for
# MajorUpgrade, which finds the installed versions below this one, is made to find this version too
# (what WiX calls AllowSameVersionUpgrades), so that a rebuild replaces the installed one.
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
# The upgrade row's attributes: migrate the features (1) and include the maximum version (512).
upgrade=$(msiinfo export "$out" Upgrade | tr -d '\r' | awk -F'\t' '$7 == "WIX_UPGRADE_DETECTED"')
[ -n "$upgrade" ] || { echo "make-msi.sh: $out has no upgrade row" >&2; exit 1; }
code=$(cut -f1 <<<"$upgrade")
msibuild "$out" -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'"
msibuild "$out" -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty) VALUES ('$code', '$version', 513, 'WIX_UPGRADE_DETECTED')"
