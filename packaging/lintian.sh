#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package from the build folder given and lets lintian judge it: any error or warning
# fails; its notes for information are shown and pass. Skipped (77) where lintian is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
command -v lintian > /dev/null || { echo "lintian is not installed: the package is not judged"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
lintian --fail-on error,warning --display-info "$out"/tavik_*.deb
