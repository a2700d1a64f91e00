#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Pronosto needs, by purpose:
#   build  compiling the program and making its Debian package (`make package`)
#   run    what the program loads at run time (`make run`): sounds, tune, translations, browser
#   test   the tools the tests drive (`make test`): a display, a print service, a sound server,
#          validators, image and PDF readers; implies build and run
#   bench  Google Benchmark (`make bench`); implies build and run
#   fuzz   clang and its libFuzzer runtime (`make fuzz`); implies build
# Without an argument: build, run and test.
# Idempotent: asks apt only for what is missing, so a second run takes a moment.
set -eu

BUILD="cmake ninja-build g++ make pkg-config file ccache
qt6-base-dev qt6-multimedia-dev libfluidsynth-dev
dpkg-dev lintian"

RUN="qt6-translations-l10n
gstreamer1.0-plugins-base gstreamer1.0-plugins-good
timgm6mb-soundfont xdg-utils"

TEST="python3 python3-icalendar git
xvfb xauth xdotool x11-utils imagemagick poppler-utils sox
fonts-dejavu-core fonts-noto-mono
desktop-file-utils appstream man-db reuse
pulseaudio gstreamer1.0-pulseaudio
cups-daemon cups-client printer-driver-cups-pdf"

BENCH="libbenchmark-dev"

FUZZ="clang libclang-rt-14-dev"

[ $# -gt 0 ] || set -- test
PACKAGES=""
for purpose in "$@"; do
    case "$purpose" in
        build) PACKAGES="$PACKAGES $BUILD" ;;
        run) PACKAGES="$PACKAGES $BUILD $RUN" ;;
        test) PACKAGES="$PACKAGES $BUILD $RUN $TEST" ;;
        bench) PACKAGES="$PACKAGES $BUILD $RUN $BENCH" ;;
        fuzz) PACKAGES="$PACKAGES $BUILD $FUZZ" ;;
        *)
            echo "usage: $0 [build|run|test|bench|fuzz]..." >&2
            exit 2 ;;
    esac
done

missing=""
# shellcheck disable=SC2086
for p in $(printf '%s\n' $PACKAGES | sort -u); do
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
