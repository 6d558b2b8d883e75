# pytha_screen_reader: what a screen reader says of a window's controls, and their Tab order.
# Included by every module whose windows use it; the first one defines the library.
if(NOT TARGET pytha_screen_reader)
  add_library(pytha_screen_reader STATIC
    ${CMAKE_CURRENT_LIST_DIR}/screen_reader.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_reader.h)
  target_include_directories(pytha_screen_reader PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(pytha_screen_reader PUBLIC Qt6::Widgets PRIVATE pytha_shell)
endif()
