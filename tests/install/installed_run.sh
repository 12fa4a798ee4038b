#!/usr/bin/env bash
# installed_run.sh BUILD VERSION: installs BUILD into a temporary prefix, moves the prefix, and checks
# that the program there tells the version and plays an autoplayed treatment headless.
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
program="$work/moved/bin/dentist"
[ -f "$work/moved/share/dentist/scenes/game.json" ] || { echo "no content in share/dentist"; exit 1; }
[ ! -e "$work/moved/share/dentist/CMakeFiles" ] || { echo "CMake's bookkeeping was installed"; exit 1; }
if grep -qF "$build/content" "$program"; then echo "the program names the build tree's content"; exit 1; fi
cd "$work"
shown=$("$program" --version)
[ "$shown" = "dentist $version" ] || { echo "--version printed '$shown', not 'dentist $version'"; exit 1; }
"$program" --headless --autoplay --seed 5 --data-dir "$work/data" > "$work/log" 2>&1 || { tail -5 "$work/log"; exit 1; }
grep -q "Autoplay: done" "$work/log" || { echo "the bot did not finish"; tail -5 "$work/log"; exit 1; }
# The grown-up texts follow the system's locale; the catalogues came along with the content.
chosen=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pt_BR.UTF-8 "$program" --headless --frames 1 --data-dir "$work/data" 2>&1)
grep -q "Grown-up texts in pt_BR" <<<"$chosen" || { echo "LANG=pt_BR.UTF-8 did not choose pt_BR: $chosen"; exit 1; }
echo "installed program played a treatment: $(grep -o 'Autoplay: done.*' "$work/log")"
