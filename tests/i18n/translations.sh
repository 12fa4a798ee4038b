#!/usr/bin/env bash
# translations.sh: po/dentist.pot holds every text to translate as the code and content stand, and
# each po/LL.po passes `msgfmt --check` and translates every one of them, none left fuzzy.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/extract-texts "$work/now.pot"
msgcmp --use-untranslated po/dentist.pot "$work/now.pot" ||
  { echo "po/dentist.pot lacks texts the code or content has: run scripts/update-po"; exit 1; }
count=0
for po in po/*.po; do
  msgfmt --check -o /dev/null "$po"
  msgcmp "$po" "$work/now.pot" || { echo "$po does not translate every text (see above)"; exit 1; }
  count=$((count + 1))
done
[ "$count" -ge 6 ] || { echo "only $count languages in po/"; exit 1; }
echo "$count languages translate all $(grep -c '^msgid ' "$work/now.pot") texts"
