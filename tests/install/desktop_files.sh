#!/usr/bin/env bash
# desktop_files.sh BUILD VERSION: installs BUILD into a temporary prefix and checks what a desktop and
# a software centre read there: the entry and the metainfo pass their validators, the metainfo tells
# the version, each PNG icon has its folder's size.
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
entries=("$work"/share/applications/*.desktop)
metainfo=("$work"/share/metainfo/*.metainfo.xml)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || { echo "expected one desktop entry"; exit 1; }
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || { echo "expected one metainfo file"; exit 1; }
desktop-file-validate "${entries[0]}"
appstreamcli validate --no-net "${metainfo[0]}"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || { echo "the metainfo does not release $version"; exit 1; }
id=$(basename "${entries[0]}" .desktop)
grep -q "^Icon=$id$" "${entries[0]}" || { echo "the entry's icon is not $id"; exit 1; }
[ -f "$work/share/icons/hicolor/scalable/apps/$id.svg" ] || { echo "no scalable icon"; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
  png="$work/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || { echo "$png is not ${size}x${size}"; exit 1; }
done
echo "desktop entry, metainfo and icons of $id are valid"
