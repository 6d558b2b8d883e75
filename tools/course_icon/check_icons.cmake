# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTOOL=<course_icon> -DCOMMITTED=<resources/icons> -DOUT=<folder> -P check_icons.cmake
# Fails unless the committed icons show what course_icon draws now, in OUT. With -DDRAWN=<folder>
# in place of OUT, compares the icons of that folder instead of drawing them. The pictures are
# compared by course_icon --compare, which lets antialiasing differ by a level or two, as it does
# from one processor to another, and nothing more.
if(NOT DEFINED DRAWN)
  file(REMOVE_RECURSE ${OUT})
  file(MAKE_DIRECTORY ${OUT})
  execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "course_icon failed: ${result}")
  endif()
  set(DRAWN ${OUT})
endif()
execute_process(COMMAND ${TOOL} --compare ${COMMITTED} ${DRAWN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the icons in ${COMMITTED} are not what course_icon draws: "
                      "cmake --build <build> --target update_course_icon")
endif()
