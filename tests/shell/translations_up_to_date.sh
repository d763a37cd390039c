#!/usr/bin/env bash
# Each translation, taken again from the sources, is what is committed, and holds no text left
# untranslated: a text added or changed in the sources without its translation fails here.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/lirawen_*.ts; do
    name=$(basename "$ts")
    language=${name#lirawen_}
    cp "$ts" "$work/$name"
    (cd "$source_dir" && /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete \
        -target-language "${language%.ts}" src -ts "$work/$name" 2>/dev/null)
    if ! diff -u "$ts" "$work/$name"; then
        echo "$name does not follow the sources: run tools/update-translations.sh" >&2
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
    if [ "$unfinished" != 0 ]; then
        echo "$name leaves $unfinished text(s) untranslated" >&2
        status=1
    fi
done
exit $status
