#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into copies of the .ts files and fails when that changes them:
# a text wrapped in Tavik::tr without an entry, an entry whose text is gone, or an unfinished one.
set -eu
lupdate=$1
root=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$root"/translations/tavik_*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" -extensions cpp,h "$root/src" -ts "$copy" > /dev/null 2>&1
    if ! diff -u "$ts" "$copy"; then
        echo "$(basename "$ts") is out of date: run cmake --build build --target update_translations and translate"
        status=1
    fi
    if grep -n 'type="unfinished"' "$ts"; then
        echo "$(basename "$ts") has unfinished translations"
        status=1
    fi
done
exit $status
