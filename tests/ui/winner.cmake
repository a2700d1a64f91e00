# Included by tests/ui/CMakeLists.txt: the champion's celebration.
if(NOT TARGET pronosto_winner)
    # The main window's folder is not built yet: take the celebration window on its own.
    include(${PROJECT_SOURCE_DIR}/src/ui/winner.cmake)
endif()
pronosto_add_test(test_winner
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_winner.cpp
    LIBS pronosto_winner pronosto_lang pronosto_model)
