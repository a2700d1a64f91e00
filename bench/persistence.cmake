# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

pronosto_add_bench(persistence SOURCES bench_persistence.cpp LIBS pronosto_persistence pronosto_outputs)
