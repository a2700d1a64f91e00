# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window: building it, and a keystroke through it. QtTest drives the keystroke; a bench
# build has no tests, so it finds QtTest here.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
pronosto_add_bench(ui SOURCES bench_ui.cpp LIBS pronosto_ui Qt6::Test)
target_compile_definitions(bench_ui PRIVATE PRONOSTO_UI_BENCH_DATA="${PROJECT_SOURCE_DIR}/tests/ui/data")
