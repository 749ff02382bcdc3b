#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Evaluates every example of the README's language table ("`expression` at x = X gives V", in
# radians) with tavik-uttrykk, and fails where one does not give what the README says.
set -u
tool=$1
readme=$2
examples=$(grep -oE '`[^`]+` at x = -?[0-9,]+ gives -?[0-9,]+' "$readme")
if [ -z "$examples" ]; then
    echo "no examples found in $readme"
    exit 1
fi
status=0
count=0
while IFS= read -r example; do
    expression=${example#\`}
    expression=${expression%%\`*}
    rest=${example#*\` at x = }
    x=$(echo "${rest%% gives *}" | tr , .)
    wanted=$(echo "${rest#* gives }" | tr , .)
    got=$(printf '%s\t%s\t1\n' "$expression" "$x" | "$tool")
    if [ "$got" != "$wanted" ]; then
        echo "README: '$expression' at x = $x gives $got, not $wanted"
        status=1
    fi
    count=$((count + 1))
done <<LIST
$examples
LIST
echo "$count examples of the README checked"
exit $status
