#!/usr/bin/env bash
# Takes the program's own texts from the sources into each translation, translations/*.ts,
# keeping what is translated already: a new text comes in unfinished, for a translator to fill
# in (with Qt Linguist, or in the file). The test translations.up_to_date fails until that is done.
set -euo pipefail
cd "$(dirname "$0")/.."
for ts in translations/lirawen_*.ts; do
    language=${ts#translations/lirawen_}
    /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete \
        -target-language "${language%.ts}" src -ts "$ts"
done
