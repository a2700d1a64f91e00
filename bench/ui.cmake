# The main window: building it, a keystroke through it, and the program's start-up beside the
# smallest Qt Widgets program.
set(_ui_bench_data "${PROJECT_SOURCE_DIR}/tests/ui/data")
pronosto_add_bench(ui SOURCES bench_ui.cpp LIBS pronosto_ui Qt6::Test)
target_compile_definitions(bench_ui PRIVATE PRONOSTO_UI_BENCH_DATA="${_ui_bench_data}")

add_executable(startup_probe_floor startup_floor.cpp)
target_link_libraries(startup_probe_floor PRIVATE pronosto_settings Qt6::Widgets)
add_executable(startup_probe_pronosto startup_pronosto.cpp)
target_link_libraries(startup_probe_pronosto PRIVATE pronosto_settings pronosto_ui)
pronosto_add_bench(ui_startup SOURCES bench_ui_startup.cpp LIBS Qt6::Core)
target_compile_definitions(bench_ui_startup PRIVATE
    PRONOSTO_UI_BENCH_DATA="${_ui_bench_data}" PRONOSTO_UI_BENCH_BIN="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_dependencies(bench_ui_startup startup_probe_floor startup_probe_pronosto)
