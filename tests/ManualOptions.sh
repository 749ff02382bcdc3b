#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every long option that the program's --help lists (Qt's own, which --help-all adds, are left to
# Qt) is described in the manual page, and the manual page describes no option the program lacks.
set -u
tavik=$1
manual=$2
listed=$(QT_QPA_PLATFORM=offscreen "$tavik" --help | grep -oE '^ +(-[a-z?], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)
described=$(grep -oE '\\-\\-[a-z\\-]+' "$manual" | sed 's/\\//g' | sort -u)
if [ -z "$listed" ]; then
    echo "$tavik --help lists no options"
    exit 1
fi
status=0
for option in $listed; do
    echo "$described" | grep -qx -- "$option" || { echo "the manual page does not describe $option"; status=1; }
done
for option in $described; do
    case $option in --platform) continue ;; esac  # Qt's, named where --help-all is described
    echo "$listed" | grep -qx -- "$option" || { echo "the manual page describes $option, which tavik lacks"; status=1; }
done
exit $status
