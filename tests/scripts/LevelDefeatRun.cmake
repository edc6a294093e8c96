# Plays a level headless twice in fresh data folders, once idle (with IDLE_SCRIPT when given: a
# miner that stands still but taps the middle card of each choice, since a choice pauses the game
# until a card is taken) and once with an input script, and fails unless the idle run ends in
# defeat: the stamped log's last line is the Fail
# progression line, the analytics file holds the Fail event with its wave, no error was logged;
# and the scripted run ends later than the idle one, or not at all but with its log reaching a later
# game time (a run paused for good does not count). Prints both end frames.
# cmake -DORVANE=<exe> -DWORK=<folder> -DSCENE=Level_1 -DFRAMES=N -DSCRIPT=<input.json> [-DIDLE_SCRIPT=<input.json>]
#   -P LevelDefeatRun.cmake
foreach(required ORVANE WORK SCENE FRAMES SCRIPT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "LevelDefeatRun.cmake: -D${required}=... is required")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the level; sets <prefix>_log and <prefix>_end (the frame of the Fail line, or "none").
function(run_level prefix)
  orvane_headless_run(${prefix} "${WORK}" --scene ${SCENE} --frames ${FRAMES} --seed 1 ${ARGN})
  set(log "${${prefix}_log}")
  set(end "none")
  set(seconds 0)
  if(log MATCHES "\\[f ([0-9]+) t ([0-9]+)[.0-9]*\\][^\n]*Progression: Fail, ${SCENE}")
    set(end "${CMAKE_MATCH_1}")
    set(seconds "${CMAKE_MATCH_2}")
  endif()
  # The latest game time the log reached (whole seconds): a run paused for good reaches no further.
  string(REGEX MATCHALL "\\[f [0-9]+ t [0-9]+" stamps "${log}")
  set(latest 0)
  foreach(stamp IN LISTS stamps)
    string(REGEX REPLACE ".* t " "" t "${stamp}")
    if(t GREATER latest)
      set(latest "${t}")
    endif()
  endforeach()
  set(${prefix}_log "${log}" PARENT_SCOPE)
  set(${prefix}_end "${end}" PARENT_SCOPE)
  set(${prefix}_seconds "${seconds}" PARENT_SCOPE)
  set(${prefix}_latest "${latest}" PARENT_SCOPE)
endfunction()

if(DEFINED IDLE_SCRIPT)
  run_level(idle --input "${IDLE_SCRIPT}")
else()
  run_level(idle)
endif()
if(idle_end STREQUAL "none")
  message(FATAL_ERROR "the idle run did not end in defeat within ${FRAMES} frames (log in ${WORK}/idle-log.txt)")
endif()
string(STRIP "${idle_log}" trimmed)
string(REGEX MATCH "[^\n]*$" last "${trimmed}")
if(NOT last MATCHES "Progression: Fail, ${SCENE}, Wave_[0-9]+")
  message(FATAL_ERROR "the idle run's log does not end with the Fail line; its last line:\n  ${last}")
endif()
file(READ "${WORK}/idle-data/analytics.jsonl" events)
if(NOT events MATCHES "\"status\":\"Fail\"")
  message(FATAL_ERROR "the idle run's analytics file holds no Fail event:\n${events}")
endif()
if(NOT events MATCHES "Wave_[0-9]+")
  message(FATAL_ERROR "the idle run's Fail event names no wave:\n${events}")
endif()

run_level(scripted --input "${SCRIPT}")
if(NOT scripted_end STREQUAL "none" AND NOT scripted_end GREATER idle_end)
  message(FATAL_ERROR "the scripted run ended at frame ${scripted_end}, not later than the idle run (${idle_end})")
endif()
if(scripted_end STREQUAL "none" AND NOT scripted_latest GREATER idle_seconds)
  message(FATAL_ERROR "the scripted run did not end, but its log stops at ${scripted_latest} s of game time, "
                      "before the idle run's defeat at ${idle_seconds} s: it stood paused (log in ${WORK}/scripted-log.txt)")
endif()
message(STATUS "idle run: defeat at frame ${idle_end} (${idle_seconds} s); scripted run: ${scripted_end}, "
               "its log reaching ${scripted_latest} s (of ${FRAMES} frames)")
