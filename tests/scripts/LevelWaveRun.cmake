# Plays a level as LevelDefeatRun.cmake does (an idle run that must lose, a scripted one that must
# outlast it), then fails unless the scripted run saw at least MIN_WAVES invasions start, or won
# before that; with WIN=ON it must also end in victory. Prints the invasions the scripted run saw.
# cmake -DORVANE=<exe> -DWORK=<folder> -DSCENE=Level_2 -DFRAMES=N -DSCRIPT=<input.json> -DMIN_WAVES=N
#   [-DIDLE_SCRIPT=<input.json>] [-DWIN=ON] -P LevelWaveRun.cmake
if(NOT DEFINED MIN_WAVES)
  message(FATAL_ERROR "LevelWaveRun.cmake: -DMIN_WAVES=... is required")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/LevelDefeatRun.cmake")

string(REGEX MATCHALL "Start phase :InvasionPhase" invasions "${scripted_log}")
list(LENGTH invasions waves)
set(won OFF)
if(scripted_log MATCHES "Run ended in victory[^\n]*\n[^\n]*Progression: Complete, ${SCENE}")
  set(won ON)
endif()
if(waves LESS MIN_WAVES AND NOT won)
  message(FATAL_ERROR "the scripted run saw ${waves} invasions start, fewer than ${MIN_WAVES} "
                      "(log in ${WORK}/scripted-log.txt)")
endif()
if(WIN AND NOT won)
  message(FATAL_ERROR "the scripted run did not win ${SCENE} within ${FRAMES} frames (log in ${WORK}/scripted-log.txt)")
endif()
message(STATUS "the scripted run saw ${waves} invasions start; won: ${won}")
