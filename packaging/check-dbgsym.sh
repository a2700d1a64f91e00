#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `make package`: every program and library in the package (PACKAGE.deb) is stripped, and
# its debug information is in the debug-symbol package (DBGSYM.ddeb) under its build id.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 PACKAGE.deb DBGSYM.ddeb" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb --extract "$1" "$tmp/package"
dpkg-deb --extract "$2" "$tmp/dbgsym"
status=0
count=0
for f in $(find "$tmp/package" -type f | sort); do
    head -c 4 "$f" | grep -q 'ELF' || continue
    count=$((count + 1))
    name=${f#"$tmp/package"}
    if readelf --section-headers "$f" | grep -q '\.debug_info'; then
        echo "$name: not stripped" >&2
        status=1
    fi
    id=$(readelf --notes "$f" | sed -n 's/.*Build ID: *//p')
    debug="$tmp/dbgsym/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug"
    if [ -z "$id" ] || [ ! -f "$debug" ] || ! readelf --section-headers "$debug" 2>/dev/null | grep -q '\.debug_info'; then
        echo "$name: no debug information in $2 (build id ${id:-missing})" >&2
        status=1
    fi
done
if [ "$count" -eq 0 ]; then
    echo "$1: no program or library" >&2
    status=1
fi
exit $status
