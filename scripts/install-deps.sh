#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Pronosto need (with --fuzz,
# also what `make fuzz` needs).
# Idempotent: asks apt only for what is missing, so a second run takes a moment.
set -eu

PACKAGES="cmake ninja-build g++ make pkg-config python3
qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
gstreamer1.0-plugins-base gstreamer1.0-plugins-good
libfluidsynth-dev timgm6mb-soundfont
libbenchmark-dev
xvfb xauth xdotool imagemagick poppler-utils sox xdg-utils
fonts-dejavu-core fonts-noto-mono
python3-icalendar
qt6-translations-l10n
dpkg-dev lintian desktop-file-utils appstream man-db reuse
pulseaudio gstreamer1.0-pulseaudio
cups-daemon cups-client printer-driver-cups-pdf"

# `make fuzz` also needs clang and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
    PACKAGES="$PACKAGES clang libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a second build installing at the same time) rather than fail.
LOCK="-o DPkg::Lock::Timeout=600"
# shellcheck disable=SC2086
$SUDO apt-get $LOCK update -qq
# shellcheck disable=SC2086
$SUDO apt-get $LOCK install -y -qq --no-install-recommends $missing
