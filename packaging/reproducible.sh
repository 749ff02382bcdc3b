#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package twice from the build folder given, the second time a moment later into
# another folder and with the files it packs written anew, and compares the bytes: only what the
# package holds may decide them. With a second build folder given, each package is built from
# its own folder instead (make reproducible: two copies of the source built in different places).
set -euo pipefail
first=$(cd "$1" && pwd)
second=$(cd "${2:-$1}" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

pack() {
  (cd "$1" && cpack -G DEB -B "$out/$2" > "$out/$2.log" 2>&1) || { cat "$out/$2.log"; exit 1; }
}

pack "$first" one
if [ "$first" = "$second" ]; then
  sleep 1
  touch "$first/tavik" "$first"/packaging/docs/*.gz
fi
pack "$second" two
if cmp "$out"/one/tavik_*.deb "$out"/two/tavik_*.deb; then
  echo "Two builds of $(basename "$out"/one/tavik_*.deb) are the same, byte for byte."
  exit 0
fi
echo "The two builds differ: in these files or their times and modes:"
for n in one two; do dpkg-deb -R "$out"/$n/tavik_*.deb "$out/$n/tree"; done
diff -r --brief "$out/one/tree" "$out/two/tree" || true
diff <(dpkg-deb -c "$out"/one/tavik_*.deb) <(dpkg-deb -c "$out"/two/tavik_*.deb) || true
exit 1
