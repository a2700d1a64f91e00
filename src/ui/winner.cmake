# Included by src/ui/CMakeLists.txt: the champion's celebration window.
add_library(pronosto_winner STATIC
    ${CMAKE_CURRENT_LIST_DIR}/winnerform.h
    ${CMAKE_CURRENT_LIST_DIR}/winnerform.cpp)
target_link_libraries(pronosto_winner PUBLIC
    pronosto_settings pronosto_lang pronosto_venues Qt6::Widgets Qt6::Multimedia)
if(TARGET pronosto_assets)
    target_link_libraries(pronosto_winner PUBLIC pronosto_assets)
endif()
