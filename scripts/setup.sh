#!/usr/bin/env bash
# Installs the Debian packages Chronivo needs to build, run and test.
# Safe to run again: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake pkg-config lld
  qt6-base-dev qt6-base-dev-tools
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libzip-dev
  libshp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  qt6-wayland weston dbus-daemon
  fonts-dejavu-core
  tzdata
  libhowardhinnant-date-dev
  desktop-file-utils
  python3
  clang-format
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
