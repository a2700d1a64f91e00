# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a team needs (bench_needs.cpp): the analysis of a group by the number of its open matches,
# against the bare ranking of every combination it examines.
pronosto_add_bench(needs SOURCES bench_needs.cpp LIBS pronosto_lang)
