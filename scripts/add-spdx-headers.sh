#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts an SPDX copyright and licence header at the top of every source file of the repository that
# has none yet (C++, CMake, shell, Python, Markdown and the tool settings), so that `reuse lint`
# (Debian package `reuse`) passes. Pictures, sounds, test data and the packaging files carry their
# terms in .reuse/dep5 instead. Safe to run again: files with a header are left as they are.
#
#   scripts/add-spdx-headers.sh            # every tracked file
#   scripts/add-spdx-headers.sh FILE...    # only these
set -eu
# The script may give itself a header: the shell reads all of it, in braces, before anything runs.
{
cd "$(dirname "$0")/.."

COPYRIGHT="The Pronosto developers"
LICENSE="GPL-3.0-or-later"

if ! command -v reuse >/dev/null 2>&1; then
    echo "add-spdx-headers.sh: reuse not found (apt-get install reuse)" >&2
    exit 1
fi

if [ $# -gt 0 ]; then
    files=$(printf '%s\n' "$@")
else
    files=$(git ls-files)
fi

# Covered by .reuse/dep5, or licence texts themselves.
files=$(printf '%s\n' "$files" | grep -v -E \
    '^(assets/(pictures|sounds|svg)/|tests/data/|tests/ui/data/|fuzz/corpus/|src/scoring/data/|fuzz/resultsfile\.dict$|LICENSES/|\.reuse/|LICENSE$|packaging/(pronosto\.(desktop|1|metainfo\.xml)\.in|changelog|copyright|screenshot\.png)$)' || true)
[ -n "$files" ] || exit 0

annotate() {
    reuse annotate --copyright "$COPYRIGHT" --license "$LICENSE" --skip-existing --merge-copyrights "$@"
}

# reuse knows most files by their name; the others get the comment style they use.
hash_style=""
c_style=""
known=""
for f in $files; do
    [ -f "$f" ] || continue
    case "${f##*/}" in
        *.h.in) c_style="$c_style $f" ;;
        .clang-format|.editorconfig|.gitignore|*.supp) hash_style="$hash_style $f" ;;
        *.*|Makefile|CMakeLists.txt) known="$known $f" ;;
        *)
            # Scripts without an extension: their first line tells.
            if head -n 1 "$f" | grep -q '^#!'; then
                hash_style="$hash_style $f"
            else
                known="$known $f"
            fi ;;
    esac
done
# shellcheck disable=SC2086
if [ -n "$known" ]; then annotate --skip-unrecognised $known; fi
# shellcheck disable=SC2086
if [ -n "$hash_style" ]; then annotate --style python $hash_style; fi
# shellcheck disable=SC2086
if [ -n "$c_style" ]; then annotate --style c $c_style; fi
exit 0
}
