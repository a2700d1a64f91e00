#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every `Files:` pattern of the Debian package's copyright file and of .reuse/dep5 names files of
# the sources, as the copyright format reads them: relative to the top folder, with `*` matching
# any text, slashes included.
set -eu
cd "$1"
tracked=$(git ls-files)
status=0
set -f # the patterns are matched below, not expanded here
for copyright in packaging/copyright .reuse/dep5; do
    # shellcheck disable=SC2013 # patterns are words
    for pattern in $(sed -n 's/^Files: *//p' "$copyright"); do
        found=""
        for f in $tracked; do
            # shellcheck disable=SC2254
            case "$f" in $pattern) found=1; break ;; esac
        done
        if [ -z "$found" ]; then
            echo "$copyright: Files: $pattern names no file of the sources" >&2
            status=1
        fi
    done
done
exit $status
