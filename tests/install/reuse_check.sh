#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# REUSE compliance as scripts/add-spdx-headers.sh leaves the repository: every tracked file copied
# to a temporary folder, the missing headers added there, then `reuse lint`. Once the headers are
# in the repository the script adds nothing and this is a plain `reuse lint`.
set -eu
src=$(cd "$1" && pwd)
if ! command -v reuse >/dev/null 2>&1; then
    echo "reuse_check.sh: reuse is not installed (package reuse)" >&2
    exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$src"
git ls-files -z | xargs -0 cp --parents -t "$tmp"
cd "$tmp"
git init -q
git add -A
sh scripts/add-spdx-headers.sh >/dev/null
reuse lint
