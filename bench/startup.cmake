# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the program against bare Qt programs (bench_startup.cpp). The window probe is
# preloaded into the windowed programs, so they run unchanged.
add_library(startup_probe SHARED startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE pronosto_settings Qt6::Gui)
set_target_properties(startup_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_executable(startup_probe_core startup_core.cpp)
target_link_libraries(startup_probe_core PRIVATE pronosto_settings Qt6::Core)
add_executable(startup_probe_floor startup_floor.cpp)
target_link_libraries(startup_probe_floor PRIVATE pronosto_settings Qt6::Widgets)
add_executable(startup_probe_controls startup_controls.cpp)
target_link_libraries(startup_probe_controls PRIVATE pronosto_settings Qt6::Widgets)

pronosto_add_bench(startup SOURCES bench_startup.cpp LIBS Qt6::Core)
target_compile_definitions(bench_startup PRIVATE PRONOSTO_BENCH_BIN="${CMAKE_BINARY_DIR}")
add_dependencies(bench_startup pronosto startup_probe startup_probe_core startup_probe_floor startup_probe_controls)
