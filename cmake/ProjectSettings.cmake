# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and Qt strictness shared by every target of the project.
add_library(pronosto_settings INTERFACE)
target_compile_options(pronosto_settings INTERFACE -Wall -Wextra -Wpedantic)
if(PRONOSTO_WERROR)
    target_compile_options(pronosto_settings INTERFACE -Werror)
endif()
target_compile_definitions(pronosto_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_FOREACH
    QT_STRICT_ITERATORS
    QT_USE_QSTRINGBUILDER)
target_include_directories(pronosto_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(PRONOSTO_SANITIZE)
    # Any sanitizer report must fail the run, so nothing recovers.
    set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(pronosto_settings INTERFACE ${_san})
    target_link_options(pronosto_settings INTERFACE ${_san})
endif()

if(PRONOSTO_FUZZ)
    # libFuzzer's coverage in every library, with the address and undefined-behaviour checks;
    # fuzz/ links the fuzzer's driver into its target only.
    set(_fuzz -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(pronosto_settings INTERFACE -fsanitize=fuzzer-no-link ${_fuzz})
    target_link_options(pronosto_settings INTERFACE ${_fuzz})
endif()

# pronosto_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable, registered with ctest to run headless.
function(pronosto_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE pronosto_settings Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        PRONOSTO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        PRONOSTO_BINARY_DIR="${PROJECT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name} -silent)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=gstreamer;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
        TIMEOUT 300)
endfunction()
