#!/usr/bin/env bash
# Installs whatever Debian packages are missing. As root it runs apt-get itself;
# otherwise it prints the one command to run and stops.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/packages.sh"
wanted=("${BUILD_PACKAGES[@]}")
if [ "${WITH_DESKTOP:-1}" = "1" ]; then wanted+=("${DESKTOP_PACKAGES[@]}"); fi
if [ "${WITH_TESTS:-0}" = "1" ]; then wanted+=("${TEST_PACKAGES[@]}"); fi
if [ -n "${EXTRA_PACKAGES:-}" ]; then read -r -a extra <<<"$EXTRA_PACKAGES"; wanted+=("${extra[@]}"); fi
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = "0" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Please run:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
# The tests' comma-decimal locale: generated as root; otherwise its one test skips itself.
if [ "${WITH_TESTS:-0}" = "1" ] && [ "$(id -u)" = "0" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen && locale-gen >/dev/null || true
fi
