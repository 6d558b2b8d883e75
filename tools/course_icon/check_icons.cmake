# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTOOL=<course_icon> -DOUT=<folder> -DCOMMITTED=<resources/icons> -P check_icons.cmake
# Fails unless the committed icons are exactly what course_icon draws now.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "course_icon failed: ${result}")
endif()
foreach(size 16 22 24 32 48 64 128 256)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${OUT}/pythagore-${size}.png ${COMMITTED}/pythagore-${size}.png
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "resources/icons/pythagore-${size}.png is not what course_icon draws: "
                        "cmake --build <build> --target update_course_icon")
  endif()
endforeach()
