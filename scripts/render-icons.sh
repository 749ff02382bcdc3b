#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the icons in resources/icons from their SVG pictures (rsvg-convert,
# package librsvg2-bin). Run after changing an SVG and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for name in tavik application-x-tavik; do
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$name.svg" -o "${size}x${size}/$name.png"
  done
done
