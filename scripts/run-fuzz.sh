#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the results-file fuzz target of a fuzz build folder for a number of seconds, starting from
# fuzz/corpus and the saved fault cases. New inputs go to <build>/corpus, failures to <build>/crashes;
# the figures (executions, corpus, coverage) are printed at the end.
set -eu
build=${1:-build-fuzz}
seconds=${2:-60}
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/corpus" "$build/crashes"
# Every input builds a whole tournament: a smaller quarantine keeps the memory and the page faults
# down (about twice the executions a second) while use-after-free is still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64:max_malloc_fill_size=0}"
exec "$build/fuzz_resultsfile" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$source/fuzz/resultsfile.dict" -artifact_prefix="$build/crashes/" -print_final_stats=1 \
    "$build/corpus" "$source/fuzz/corpus" "$source/tests/data/cases"
