# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Scoring a pool of 1,000 prediction files (bench_scoring.cpp), in process and through the program.
pronosto_add_bench(scoring SOURCES bench_scoring.cpp LIBS pronosto_scoring)
target_compile_definitions(bench_scoring PRIVATE PRONOSTO_PROGRAM="$<TARGET_FILE:pronosto>")
add_dependencies(bench_scoring pronosto)
