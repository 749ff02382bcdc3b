#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests, the benchmarks and the package need, when any
# is missing: appstream and desktop-file-utils check the desktop files, dpkg-dev finds the
# package's dependencies and Debian's hardening flags, lintian judges the package,
# qt6-translations-l10n holds Qt's own Nynorsk dialog texts.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  libpng-dev
  zlib1g-dev
  fonts-liberation fonts-dejavu-core
  poppler-utils
  appstream desktop-file-utils dpkg-dev lintian qt6-translations-l10n
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installerer manglende pakker: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" < /dev/null
