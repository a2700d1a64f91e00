# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Rankings per second of one group by an edition's rules, against the model's recomputation of a
# group (bench_ranking.cpp).
pronosto_add_bench(ranking SOURCES bench_ranking.cpp LIBS pronosto_ranking pronosto_model)
