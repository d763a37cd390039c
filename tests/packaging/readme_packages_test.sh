#!/usr/bin/env bash
# The README's install command names exactly the packages of tools/install-deps.sh, the list
# tools/run.sh installs: neither drifts from the other.
#   readme_packages_test.sh <source folder>
set -euo pipefail
root=${1:?source folder}
listed=$(sed -n '/^packages=(/,/^)/p' "$root/tools/install-deps.sh" | sed 's/#.*//' |
    tr -s ' ' '\n' | grep -E '^[a-z0-9][a-z0-9.+-]*$' | sort)
named=$(sed -n '/^sudo apt-get install --no-install-recommends/,/^```/p' "$root/README.md" |
    sed 's/^sudo apt-get install --no-install-recommends//; s/\\$//; /```/d' |
    tr -s ' ' '\n' | grep -E '^[a-z0-9][a-z0-9.+-]*$' | sort)
if [ "$listed" != "$named" ]; then
    echo "FAIL: the README's install command and tools/install-deps.sh differ:" >&2
    diff <(echo "$listed") <(echo "$named") >&2 || true
    exit 1
fi
echo "$(echo "$listed" | wc -l) packages, the same in both"
